"use strict";
// An edit box: a text field showing the model's text. A read-only one can be selected and
// copied, never changed; an editable one reports every change (see guardTextInput).
(function () {
    const { kinds, div, attr, fieldValue, guardTextInput } = WebControls;

    kinds.edit = {
        create(desktop, id, name) {
            const el = div("edit");
            el.dataset.control = name;
            const input = document.createElement("input");
            input.type = "text";
            input.id = "control-" + id;
            guardTextInput(desktop, el, input, { readOnly: () => !el.webState || el.webState.readOnly });
            el.append(input);
            el.parts = { input };
            return el;
        },
        show(desktop, el, s) {
            const input = el.parts.input;
            input.style.backgroundColor = s.color;
            input.readOnly = s.readOnly;
            input.disabled = !s.enabled;
            fieldValue(input, s.text);
            attr(input, "aria-label", s.label || null);
        },
    };
})();
