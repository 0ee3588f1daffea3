"use strict";
// A check box: the box and its caption (role checkbox). A click on either only reports a click
// (Space is the model's key); the box shows the state the model then holds.
(function () {
    const { kinds, div, attr, text } = WebControls;

    kinds.checkbox = {
        create(desktop, id, name) {
            const el = div("checkbox");
            el.dataset.control = name;
            el.id = "control-" + id;
            el.setAttribute("role", "checkbox");
            const box = div("cb-box");
            box.setAttribute("aria-hidden", "true");
            const caption = div("cb-caption");
            el.append(box, caption);
            el.parts = { box, caption };
            const enabled = () => !!(el.webState && el.webState.enabled);
            el.addEventListener("mousedown", (e) => {
                if (!enabled()) e.preventDefault();
            });
            el.addEventListener("click", () => {
                if (enabled()) desktop.input(el.webId, WebControls.Verb.Click);
            });
            el.addEventListener("contextmenu", (e) => e.preventDefault());
            return el;
        },
        show(desktop, el, s) {
            text(el.parts.caption, s.caption);
            el.classList.toggle("checked", s.checked === "true");
            el.classList.toggle("mixed", s.checked === "mixed");
            attr(el, "aria-checked", s.checked);
            attr(el, "aria-disabled", s.enabled ? null : "true");
            attr(el, "aria-label", s.label && s.label !== s.caption ? s.label : null);
            el.tabIndex = s.enabled ? 0 : -1;
            el.style.backgroundColor = "transparent";
        },
    };
})();
