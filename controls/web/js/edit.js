"use strict";
// An edit box: a text field showing the model's text and selection (see textinput.js). A
// read-only one can be selected and copied, never changed, as the model decides.
(function () {
    const { kinds, make, div, changed, attrs, showField, guardTextInput } = WebControls;

    kinds.edit = {
        create(desktop, id) {
            const el = div("edit");
            const input = make("input", "", { type: "text", id: "control-" + id });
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
            // The hint is the field's own description too (a practice field's mark), read with
            // the field as Qt reads a widget's tool tip.
            attrs(input, s, before, { label: "aria-label", hint: "aria-description" });
        },
    };
})();
