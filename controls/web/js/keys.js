"use strict";
// The keyboard's road into the model, for every control of the page at once: a key goes, as
// the model's number for it and its modifiers (the build's table from Keys.def), with the text
// it types, to the control whose
// element has the focus, and the model's answer says whether the browser may still act on it
// (Space on a button, its own copy, cut and paste); Enter and Escape are the model's too. The
// focus coming to a control is reported too; where it goes on Tab is the model's to say, and
// the window then shows it there (form.js).
(function () {
    const { Desktop, Verb, KeyResult, Key } = WebControls;

    // Keys that are only modifiers, or stand for a composition still going on, are no keys.
    const notKeys = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock", "Process", "Unidentified", "Dead"]);

    const modifiers = (shift, ctrl, alt) => (shift ? Key.Shift : 0) + (ctrl ? Key.Ctrl : 0) + (alt ? Key.Alt : 0);

    // The model's number for the key (0 for one it has no name for), with its modifiers.
    function strokeOf(e) {
        const key = Array.from(e.key).length === 1 ? e.key.toLowerCase() : e.key;
        const held = e.repeat ? Key.Repeat : 0;
        return String((Key.byPageKey.get(key) ?? 0) + modifiers(e.shiftKey, e.ctrlKey || e.metaKey, e.altKey) + held);
    }

    // One character, typed without Ctrl, Alt or Meta.
    function typedBy(e) {
        if (e.ctrlKey || e.metaKey || e.altKey) return "";
        return Array.from(e.key).length === 1 ? e.key : "";
    }

    function controlOf(target) {
        const el = target && target.closest ? target.closest("[data-control]") : null;
        return el && el.webId ? el : null;
    }

    WebControls.strokeOf = strokeOf;

    Object.assign(Desktop.prototype, {
        // The wheel over an element of the control goes to the model, which counts its turn from
        // what the event says (WebWheel.h); a turn it takes is not the page's to scroll by.
        routeWheel(el, target) {
            target.addEventListener("wheel", (e) => {
                const notches = String(e.wheelDeltaY || e.wheelDeltaX || 0);
                const delta = (e.deltaY || e.deltaX) + " " + e.deltaMode;
                if (this.input(el.webId, Verb.Wheel, notches, delta) === KeyResult.Handled) e.preventDefault();
            }, { passive: false });
        },
        // Before the elements' own listeners, which see a key the model took as handled.
        routeKeys(options) {
            this.root.addEventListener("keydown", (e) => {
                if (e.isComposing || notKeys.has(e.key) || e.defaultPrevented) return;
                const el = controlOf(e.target);
                if (!el) return;
                const result = this.input(el.webId, Verb.Key, strokeOf(e), typedBy(e));
                if (result === KeyResult.Handled) e.preventDefault();
            }, { ...options, capture: true });
            // What the model already knows (the focus it moved itself) changes nothing there.
            // A field a finger tapped says so (focusBy, see textinput.js).
            this.root.addEventListener("focusin", (e) => {
                const el = controlOf(e.target);
                if (el) this.input(el.webId, Verb.Focus, this.focusBy || "");
            }, { ...options, capture: true });
        },
    });
})();
