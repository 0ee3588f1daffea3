"use strict";
// An edit box: a text field showing the model's text and selection (see textinput.js). A
// read-only one can be selected and copied, never changed, as the model decides.
(function () {
    const { kinds, div, changed, attr, showField, guardTextInput } = WebControls;

    kinds.edit = {
        create(desktop, id, name) {
            const el = div("edit");
            el.dataset.control = name;
            const input = document.createElement("input");
            input.type = "text";
            input.id = "control-" + id;
            guardTextInput(desktop, el, input);
            el.append(input);
            el.parts = { input };
            return el;
        },
        show(desktop, el, s, before) {
            const input = el.parts.input;
            if (changed(s, before, "color")) input.style.backgroundColor = s.color;
            if (changed(s, before, "readOnly")) input.readOnly = s.readOnly;
            if (changed(s, before, "enabled")) input.disabled = !s.enabled;
            showField(input, s);
            if (changed(s, before, "label")) attr(input, "aria-label", s.label || null);
        },
    };
})();
