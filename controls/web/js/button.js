"use strict";
// A push button. A click reports a click (Enter and Space are the model's keys); a stock kind
// shows its glyph, the model's picture, before the caption.
(function () {
    const { kinds, make, attr, text, svg } = WebControls;

    kinds.button = {
        create(desktop, id) {
            const el = make("button", "button", { type: "button", id: "control-" + id });
            const glyph = make("span", "glyph-box");
            const caption = make("span", "button-caption");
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
            attr(el, "aria-label", s.ownName || null);
            // Buttons take their face from the desktop, as on the desktop.
            el.style.backgroundColor = "";
        },
    };
})();
