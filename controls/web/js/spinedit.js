"use strict";
// A spin edit: a text field (role spinbutton) and two step buttons. The field shows the
// model's text and selection (see textinput.js), its keys are the model's (keys.js), the wheel
// over the field steps as on the desktop, and a step button held down repeats.
(function () {
    const { kinds, make, div, changed, attr, attrs, showField, guardTextInput, Verb } = WebControls;

    // What a screen reader is told of the field: its name, value and range, and what the model
    // says of the range.
    const aria = { label: "aria-label", value: "aria-valuenow", min: "aria-valuemin", max: "aria-valuemax", description: "aria-description" };

    function stepButton(desktop, el, input, direction, label) {
        const button = div("spin-button " + (direction > 0 ? "up" : "down"), { "aria-hidden": "true", title: label });
        let timer = 0;
        const stop = () => {
            clearTimeout(timer);
            timer = 0;
        };
        // A message box that opens stops the repeat: the button is no longer what is pressed.
        // The times are the model's: its state's repeat, [delay, interval].
        const repeat = (first) => {
            if (desktop.errorBox || desktop.isEnded) return stop();
            desktop.input(el.webId, Verb.Step, String(direction));
            const [delay, interval] = el.webState.repeat;
            timer = setTimeout(() => repeat(false), first ? delay : interval);
        };
        button.addEventListener("pointerdown", (e) => {
            if (e.button !== 0) return;
            e.preventDefault();
            // The focus moves first, so another field's focus loss runs before the step.
            if (document.activeElement !== input) input.focus();
            button.setPointerCapture(e.pointerId);
            stop();
            repeat(true);
        });
        button.addEventListener("pointerup", stop);
        button.addEventListener("pointercancel", stop);
        button.addEventListener("lostpointercapture", stop);
        return button;
    }

    kinds.spinedit = {
        create(desktop, id) {
            const el = div("spinedit");
            const input = make("input", "", { type: "text", role: "spinbutton", id: "control-" + id });
            guardTextInput(desktop, el, input);
            desktop.routeWheel(el, input);
            const buttons = div("spin-buttons");
            buttons.append(stepButton(desktop, el, input, 1, desktop.text("Up")), stepButton(desktop, el, input, -1, desktop.text("Down")));
            el.append(input, buttons);
            el.parts = { input };
            return el;
        },
        show(desktop, el, s, before) {
            const input = el.parts.input;
            if (changed(s, before, "color")) input.style.backgroundColor = s.color;
            if (changed(s, before, "enabled")) input.disabled = !s.enabled;
            showField(input, s);
            attrs(input, s, before, aria);
            // The text is read as it stands, also when empty.
            if (changed(s, before, "text")) attr(input, "aria-valuetext", s.text);
        },
    };
})();
