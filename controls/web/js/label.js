"use strict";
// A static text: its caption is the element's text, top aligned, cut off at the label's box
// unless it wraps.
(function () {
    const { kinds, div, text } = WebControls;

    kinds.label = {
        create(desktop, id, name) {
            const el = div("label");
            el.dataset.control = name;
            el.id = "control-" + id;
            return el;
        },
        show(desktop, el, s) {
            text(el, s.caption);
            el.style.backgroundColor = s.transparent ? "transparent" : s.color;
            el.style.textAlign = s.alignment;
            el.classList.toggle("wrap", s.wordWrap);
        },
    };
})();
