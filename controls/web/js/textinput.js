"use strict";
// The page's text fields: each shows its control's text and selection as the model holds them
// (showField), and never changes itself. Keys reach the model as every control's do (keys.js);
// here is what else could change a field: text from an on-screen keyboard, an input method or
// assistive technology, the clipboard's cut and paste (from a key or the field's own menu),
// and the selection the pointer makes. Each goes to the model, and the field then shows the
// model's text again. Nothing is dropped into a field, or dragged out of an editable one.
(function () {
    const { Verb } = WebControls;
    // How far a finger may move, in CSS pixels, and how long it may stay, in milliseconds, for
    // a touch to be a tap.
    const tapSlop = 10;
    const tapTime = 500;

    // The field shows the model's selection ([start, end, direction]); the direction of an
    // empty one is none of the browser's to keep.
    function showsSelection(input, [start, end, direction]) {
        return input.selectionStart === start && input.selectionEnd === end && (start === end || input.selectionDirection === direction);
    }

    // The selection is shown only while the field has the focus: the browser shows none
    // elsewhere, and a field given the focus takes it then (see guardTextInput).
    function showField(input, s) {
        const newText = input.value !== s.text;
        if (newText) input.value = s.text;
        // The on-screen keyboard the model asks for: the digits for a number, "." too for an octet.
        if (input.inputMode !== s.inputMode) input.inputMode = s.inputMode;
        if (document.activeElement !== input) return;
        const newSelection = !showsSelection(input, s.selection);
        if (newSelection) input.setSelectionRange(...s.selection);
        if (newText || newSelection) keepCaretInView(input);
    }

    // A field scrolls its text to keep the caret in view, as on the desktop; the browser does
    // so for its own edits only, and a text the model gives it shows from its start.
    let measuring = null;
    function keepCaretInView(input) {
        if (input.scrollWidth <= input.clientWidth) return;
        const style = getComputedStyle(input);
        measuring = measuring || document.createElement("canvas").getContext("2d");
        measuring.font = style.font;
        const caret = input.selectionDirection === "backward" ? input.selectionStart : input.selectionEnd;
        const x = measuring.measureText(input.value.slice(0, caret)).width;
        const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
        if (x < input.scrollLeft) input.scrollLeft = x;
        else if (x > input.scrollLeft + room) input.scrollLeft = Math.ceil(x - room);
    }

    // The text the model's cut gives goes on the clipboard of the cut event that asked for it.
    WebControls.Desktop.prototype.clipboard = function (text) {
        if (this.cutting && this.cutting.clipboardData) this.cutting.clipboardData.setData("text/plain", text);
    };

    // A surrogate without its partner is no character, and the module's conversion would pair
    // it with what follows it: it is left out here, and a place after it moves back with it.
    const loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
    const wellFormed = (text) => (typeof text === "string" ? text.replace(loneSurrogate, "") : text);

    function guardTextInput(desktop, el, input) {
        const send = (verb, a, b) => {
            b = verb === Verb.Edit ? String(wellFormed(a.slice(0, Number(b))).length) : wellFormed(b);
            return desktop.input(el.webId, verb, wellFormed(a), b);
        };
        const state = () => el.webState;
        const restore = () => {
            if (state()) showField(input, state());
        };
        // The pointer may have moved the selection since the model last heard of it.
        const reportSelection = () => {
            const s = state();
            if (!s || document.activeElement !== input || showsSelection(input, s.selection)) return;
            const { selectionStart: start, selectionEnd: end } = input;
            if (input.selectionDirection === "backward") send(Verb.Select, String(end), String(start));
            else send(Verb.Select, String(start), String(end));
        };
        // The focus coming shows the selection the model kept. A press that brings it has had
        // the model's say already (Press, below), and the browser then puts the caret where the
        // press lands, which is reported: the field shows no selection for it to land in (a
        // press inside one would collapse it only after the click, and at its start), only the
        // model's for Shift to extend.
        let pressed = null;
        input.addEventListener("focus", () => {
            const s = state();
            if (!pressed || pressed.shift || !s) return restore();
            const [start, end, direction] = s.selection;
            const caret = direction === "backward" ? start : end;
            input.setSelectionRange(caret, caret);
        });
        input.addEventListener("pointerup", () => {
            pressed = null;
            reportSelection();
        });
        input.addEventListener("pointercancel", () => (pressed = null));
        // A finger's tap into a field without the focus: the page gives the focus itself, as a
        // tap (the model then selects the whole text, for a digit typed to replace the number),
        // and the browser puts no caret where the finger landed. A finger that moves or is held
        // scrolls, selects or opens the field's menu as the browser does.
        let tap = null;
        input.addEventListener("touchstart", (e) => {
            const t = e.touches[0];
            tap = e.touches.length === 1 && document.activeElement !== input ? { x: t.clientX, y: t.clientY, at: e.timeStamp } : null;
        }, { passive: true });
        input.addEventListener("touchmove", (e) => {
            const t = e.touches[0];
            if (tap && Math.hypot(t.clientX - tap.x, t.clientY - tap.y) > tapSlop) tap = null;
        }, { passive: true });
        input.addEventListener("touchcancel", () => (tap = null));
        input.addEventListener("touchend", (e) => {
            const tapped = tap && e.cancelable && e.timeStamp - tap.at < tapTime && !input.disabled;
            tap = null;
            if (!tapped) return;
            e.preventDefault();
            desktop.focusBy = "touch";
            try {
                input.focus();
            } finally {
                desktop.focusBy = null;
            }
        });
        // The model says what a press does to the selection before the browser moves the caret.
        input.addEventListener("pointerdown", (e) => {
            if (e.button !== 0) return;
            pressed = { shift: e.shiftKey };
            send(Verb.Press, e.shiftKey ? "shift" : "");
        });
        // The browser tells the document of a selection moved in a field (a click inside the
        // selection collapses it only after the pointer's events): one listener for them all.
        input.webReportSelection = reportSelection;
        if (!desktop.reportsSelections) {
            desktop.reportsSelections = true;
            document.addEventListener("selectionchange", () => {
                const at = document.activeElement;
                if (at && at.webReportSelection) at.webReportSelection();
            }, { signal: desktop.listening.signal });
        }
        input.addEventListener("beforeinput", (e) => {
            if (e.inputType === "insertCompositionText") return; // cannot be refused; see below
            e.preventDefault();
            reportSelection();
            send(Verb.InputType, e.inputType, e.data ?? (e.dataTransfer ? e.dataTransfer.getData("text/plain") : ""));
        });
        // Committed text is typed; what the input method is still composing shows as it is.
        input.addEventListener("compositionend", (e) => {
            restore();
            if (e.data) send(Verb.Type, e.data);
        });
        // Only what bypassed beforeinput gets here: a whole new text.
        input.addEventListener("input", (e) => {
            const s = state();
            if (e.isComposing || !s || input.value === s.text) return;
            send(Verb.Edit, input.value, String(input.selectionStart));
            restore();
        });
        // A paste is left to go on to its beforeinput (insertFromPaste), refused there and handed to
        // the model with the text like every other edit: a page that refused the paste event itself
        // would be taken for one that keeps the user from pasting. A cut is the model's, from the
        // selection the field shows, and so is what goes on the clipboard.
        input.addEventListener("cut", (e) => {
            e.preventDefault();
            reportSelection();
            desktop.cutting = e;
            send(Verb.Cut);
            desktop.cutting = null;
        });
        input.addEventListener("drop", (e) => e.preventDefault());
        input.addEventListener("dragover", (e) => {
            e.preventDefault();
            e.dataTransfer.dropEffect = "none";
        });
        input.addEventListener("dragstart", (e) => {
            if (!input.readOnly) e.preventDefault();
        });
        input.spellcheck = false;
        input.autocomplete = "off";
        input.setAttribute("autocorrect", "off");
        input.setAttribute("autocapitalize", "off");
    }

    Object.assign(WebControls, { showField, guardTextInput });
})();
