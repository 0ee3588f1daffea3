"use strict";
// A push button. A click reports a click (Enter and Space are the model's keys); a stock kind
// shows its glyph, the model's picture, before the caption.
(function () {
    const { kinds, attr, text, svg } = WebControls;

    kinds.button = {
        create(desktop, id, name) {
            const el = document.createElement("button");
            el.className = "button";
            el.type = "button";
            el.dataset.control = name;
            el.id = "control-" + id;
            const glyph = document.createElement("span");
            glyph.className = "glyph-box";
            const caption = document.createElement("span");
            caption.className = "button-caption";
            el.append(glyph, caption);
            el.parts = { glyph, caption };
            el.addEventListener("click", () => desktop.input(el.webId, WebControls.Verb.Click));
            return el;
        },
        show(desktop, el, s) {
            text(el.parts.caption, s.caption);
            svg(el.parts.glyph, s.glyph);
            el.classList.toggle("default", s.default);
            el.disabled = !s.enabled;
            // The caption names the button; a name of its own wins.
            attr(el, "aria-label", s.label && s.label !== s.caption ? s.label : null);
            // Buttons take their face from the desktop, as on the desktop.
            el.style.backgroundColor = "";
        },
    };
})();
