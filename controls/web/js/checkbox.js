"use strict";
// A check box: the box and its caption (role checkbox). A click on either only reports a click,
// which the model refuses while the box is disabled (Space is the model's key); the box shows
// the state the model then holds.
(function () {
    const { kinds, div, attr, text } = WebControls;

    kinds.checkbox = {
        create(desktop, id) {
            const el = div("checkbox", { id: "control-" + id, role: "checkbox" });
            const box = div("cb-box", { "aria-hidden": "true" });
            const caption = div("cb-caption");
            el.append(box, caption);
            el.parts = { box, caption };
            // A disabled box takes no focus from a press.
            el.addEventListener("mousedown", (e) => {
                if (!el.webState.enabled) e.preventDefault();
            });
            el.addEventListener("click", () => desktop.input(el.webId, WebControls.Verb.Click));
            return el;
        },
        show(desktop, el, s) {
            text(el.parts.caption, s.caption);
            el.classList.toggle("checked", s.checked === "true");
            el.classList.toggle("mixed", s.checked === "mixed");
            attr(el, "aria-checked", s.checked);
            attr(el, "aria-disabled", s.enabled ? null : "true");
            attr(el, "aria-label", s.ownName || null);
            el.tabIndex = s.enabled ? 0 : -1;
            el.style.backgroundColor = "transparent";
        },
    };
})();
