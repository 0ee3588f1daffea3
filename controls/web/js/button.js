"use strict";
// A push button. A click, or Space or Enter while it has the focus, reports a click; the OK
// kind shows its tick before the caption.
(function () {
    const { kinds, attr, text } = WebControls;

    const tick =
        '<svg class="glyph" viewBox="0 0 16 16" width="16" height="16" aria-hidden="true">' +
        '<path d="M2 8.5l4 4 8-9" fill="none" stroke="#1a8f1a" stroke-width="2.5"/></svg>';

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
            const glyph = s.glyph === "ok" ? tick : "";
            if (el.parts.glyph.innerHTML !== glyph) el.parts.glyph.innerHTML = glyph;
            el.classList.toggle("default", s.default);
            el.disabled = !s.enabled;
            // The caption names the button; a name of its own wins.
            attr(el, "aria-label", s.label && s.label !== s.caption ? s.label : null);
            // Buttons take their face from the desktop, as on the desktop.
            el.style.backgroundColor = "";
        },
    };
})();
