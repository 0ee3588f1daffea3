"use strict";
// A static text: its caption is the element's text, top aligned, cut off at the label's box
// unless it wraps.
(function () {
    const { kinds, div, changed, attr, attrs, text } = WebControls;

    kinds.label = {
        create(desktop, id) {
            return div("label", { id: "control-" + id });
        },
        show(desktop, el, s, before) {
            if (changed(s, before, "caption")) text(el, s.caption);
            if (changed(s, before, "transparent") || changed(s, before, "color"))
                el.style.backgroundColor = s.transparent ? "transparent" : s.color;
            if (changed(s, before, "alignment")) el.style.textAlign = s.alignment;
            if (changed(s, before, "wordWrap")) el.classList.toggle("wrap", s.wordWrap);
            // A label the model names (a figure by its caption) is a group of that name
            // around its text, so that a screen reader reads the two together.
            if (changed(s, before, "label")) attr(el, "role", s.label ? "group" : null);
            attrs(el, s, before, { label: "aria-label" });
            // A figure that a control beside it reports itself (a bar's limit) is heard from
            // that control only.
            if (changed(s, before, "accompanies")) attr(el, "aria-hidden", s.accompanies ? "true" : null);
        },
    };
})();
