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

    // The selection of a state, for setSelectionRange.
    function range(s) {
        return s.caret < s.anchor ? [s.caret, s.anchor, "backward"] : [s.anchor, s.caret, "forward"];
    }

    // The selection is shown only while the field has the focus: the browser shows none
    // elsewhere, and a field given the focus takes it then (see guardTextInput).
    function showSelection(input, s) {
        const [start, end, direction] = range(s);
        if (input.selectionStart === start && input.selectionEnd === end && (start === end || input.selectionDirection === direction))
            return;
        input.setSelectionRange(start, end, direction);
    }

    function showField(input, s) {
        if (input.value !== s.text) input.value = s.text;
        // The on-screen keyboard the model asks for: the digits for a number, "." too for an octet.
        if (input.inputMode !== s.inputMode) input.inputMode = s.inputMode;
        if (document.activeElement === input) showSelection(input, s);
    }

    // Where the field's own selection begins and ends, in the order the model counts them.
    function selectionOf(input) {
        const start = input.selectionStart ?? input.value.length;
        const end = input.selectionEnd ?? start;
        return input.selectionDirection === "backward" ? [end, start] : [start, end];
    }

    // What an input event asks for, as the model's verbs; null for what is no edit (undo,
    // formatting...). Keys that the browser did not leave to an event came as keys already.
    function stepsFor(e) {
        const type = e.inputType;
        const data = e.data ?? (e.dataTransfer ? e.dataTransfer.getData("text/plain") : "");
        if (type === "insertText" || type === "insertReplacementText") return [[Verb.Type, data]];
        if (type.startsWith("insertFromPaste") || type === "insertFromYank") return [[Verb.Paste, data]];
        if (type === "insertLineBreak" || type === "insertParagraph") return [[Verb.Key, WebControls.strokeNamed("Enter")]];
        const keys = {
            deleteContentBackward: ["Backspace"],
            deleteContentForward: ["Delete"],
            deleteWordBackward: ["Ctrl+Backspace"],
            deleteWordForward: ["Ctrl+Delete"],
            deleteSoftLineBackward: ["Shift+Home", "Delete"],
            deleteHardLineBackward: ["Shift+Home", "Delete"],
            deleteSoftLineForward: ["Shift+End", "Delete"],
            deleteHardLineForward: ["Shift+End", "Delete"],
        }[type];
        if (keys) return keys.map((key) => [Verb.Key, WebControls.strokeNamed(key)]);
        if (type === "deleteByCut") return [[Verb.Cut]];
        if (!noEdits.test(type)) reportOnce(type);
        return null;
    }

    // What an input event may ask for that is no edit of ours: the browser's undo and its
    // formatting. Any other kind is one this page does not know yet, said once on the console.
    const noEdits = /^(history|format)/;
    const reported = new Set();
    function reportOnce(type) {
        if (reported.has(type)) return;
        reported.add(type);
        console.warn(`An input of a kind the page does not know was refused: ${type}`);
    }

    function guardTextInput(desktop, el, input) {
        const send = (verb, a, b) => desktop.input(el.webId, verb, a, b);
        const state = () => el.webState;
        const restore = () => {
            if (state()) showField(input, state());
        };
        // The pointer may have moved the selection since the model last heard of it.
        const reportSelection = () => {
            const s = state();
            if (!s || document.activeElement !== input) return;
            const [anchor, caret] = selectionOf(input);
            if (anchor !== s.anchor || caret !== s.caret) send(Verb.Select, String(anchor), String(caret));
        };
        // The focus coming shows the selection the model kept, unless a press brings it: the
        // caret goes where the press lands, and that is reported.
        let pressed = false;
        input.addEventListener("focus", () => {
            if (!pressed) restore();
        });
        input.addEventListener("pointerup", () => {
            pressed = false;
            reportSelection();
        });
        input.addEventListener("pointercancel", () => (pressed = false));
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
        // A press inside the selection of a read-only field collapses it to its start in the
        // browser, not where the press lands, as it does elsewhere: the selection goes first.
        input.addEventListener("pointerdown", (e) => {
            if (e.button !== 0) return;
            pressed = true;
            if (!input.readOnly || document.activeElement !== input) return;
            if (input.selectionStart !== input.selectionEnd) input.setSelectionRange(input.selectionEnd, input.selectionEnd);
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
            const steps = stepsFor(e);
            if (!steps) return;
            reportSelection();
            for (const [verb, a] of steps) send(verb, a);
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
            send(Verb.Edit, input.value, String(input.selectionStart ?? input.value.length));
            restore();
        });
        // A paste is left to go on to its beforeinput (insertFromPaste), refused there and handed to
        // the model with the text like every other edit: a page that refused the paste event itself
        // would be taken for one that keeps the user from pasting.
        // The clipboard takes the model's selection, as the field shows it.
        input.addEventListener("cut", (e) => {
            e.preventDefault();
            const s = state();
            if (!s || s.readOnly) return;
            reportSelection();
            const [start, end] = range(state());
            if (start === end) return;
            if (e.clipboardData) e.clipboardData.setData("text/plain", state().text.slice(start, end));
            send(Verb.Cut);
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
