"use strict";
// Text input for the fields of the kinds that have one: the field shows only the model's text,
// and what the user's edit would make of it goes to the model as a proposal instead.
(function () {
    // Writes a text field's value only when it differs; a value the model changed puts the
    // caret at the end, unless it is the text the field's own edit proposed (expected), whose
    // caret is kept.
    function fieldValue(input, value) {
        const expected = input.webExpected;
        input.webExpected = null;
        if (input.value === value) return;
        input.value = value;
        if (document.activeElement !== input) return;
        const caret = expected && expected.text === value ? expected.caret : value.length;
        input.setSelectionRange(caret, caret);
    }

    // Text input that never changes the field itself: beforeinput is refused, and what it
    // would have done is reported as the new text (see WebSpinEdit.h). Input that cannot be
    // refused (input-method composition, an assistive technology setting the value) is
    // reported once it is done, then the field shows the model's text again.
    function guardTextInput(desktop, el, input, options) {
        const id = () => el.webId;
        const restore = () => {
            const s = el.webState;
            if (s && input.value !== s.text) fieldValue(input, s.text);
        };
        const propose = (type, typed, value, caret) => {
            input.webExpected = { text: value, caret: caret };
            desktop.input(id(), type, typed, value);
            input.webExpected = null;
            restore();
        };
        input.addEventListener("beforeinput", (e) => {
            if (e.inputType === "insertCompositionText") return; // cannot be refused; see below
            e.preventDefault();
            if (options.readOnly()) return;
            const value = input.value;
            const start = input.selectionStart ?? value.length;
            const end = input.selectionEnd ?? start;
            const edit = spliceFor(e, value, start, end);
            if (!edit) return;
            if (e.inputType === "insertText" || e.inputType === "insertLineBreak" || e.inputType === "insertParagraph")
                propose("type", edit.inserted, edit.value, edit.caret);
            else propose("edit", "", edit.value, edit.caret);
        });
        // Committed text is typed: each character passes the rule of typed keys (options.accepts),
        // those it refuses are dropped with one beep, and the rest goes in as one edit. What the
        // input method is still composing is not yet text and shows as it is.
        input.addEventListener("compositionend", (e) => {
            if (options.readOnly()) return restore();
            const value = input.value;
            const caret = input.selectionStart ?? value.length;
            const typed = e.data || "";
            const before = el.webState ? el.webState.text : "";
            restore();
            if (!typed || value === before) return;
            const start = caret - typed.length;
            if (start < 0 || value.slice(start, caret) !== typed) return propose("edit", "", value, caret);
            const accepts = options.accepts || (() => true);
            const kept = Array.from(typed).filter(accepts).join("");
            if (kept !== typed) desktop.beep();
            if (!kept) return;
            propose("type", kept, value.slice(0, start) + kept + value.slice(caret), start + kept.length);
        });
        input.addEventListener("input", (e) => {
            if (e.isComposing) return;
            if (options.readOnly()) return restore();
            // Only what bypassed beforeinput gets here.
            const s = el.webState;
            if (s && input.value !== s.text) propose("edit", "", input.value, input.selectionStart ?? input.value.length);
        });
        // Text is not dropped into the fields, nor dragged out of an editable one.
        input.addEventListener("drop", (e) => e.preventDefault());
        input.addEventListener("dragover", (e) => {
            e.preventDefault();
            e.dataTransfer.dropEffect = "none";
        });
        input.addEventListener("dragstart", (e) => {
            if (!options.readOnly()) e.preventDefault();
        });
        input.spellcheck = false;
        input.autocomplete = "off";
        input.setAttribute("autocorrect", "off");
        input.setAttribute("autocapitalize", "off");
    }

    // What an input event would make of the text: the new value, the caret after it and the
    // characters it inserts; null for an edit that is not done (undo, formatting...).
    function spliceFor(e, value, start, end) {
        const type = e.inputType;
        const replace = (s, t, inserted) => ({
            value: value.slice(0, s) + inserted + value.slice(t),
            caret: s + inserted.length,
            inserted: inserted,
        });
        if (type === "insertText" || type === "insertReplacementText" || type === "insertFromPaste" ||
            type === "insertFromPasteAsQuotation" || type === "insertFromYank") {
            let data = e.data;
            if (data === null && e.dataTransfer) data = e.dataTransfer.getData("text/plain");
            // A one-line field holds no line breaks: they go, as the browser's own field drops them.
            return replace(start, end, (data || "").replace(/[\r\n]/g, ""));
        }
        if (type === "insertLineBreak" || type === "insertParagraph") return replace(start, end, "\r");
        if (type.startsWith("delete")) {
            if (start !== end) return replace(start, end, "");
            if (type === "deleteContentBackward") return start > 0 ? replace(start - charBefore(value, start), start, "") : null;
            if (type === "deleteContentForward") return end < value.length ? replace(start, end + charAfter(value, end), "") : null;
            if (type === "deleteWordBackward") return replace(wordStart(value, start), start, "");
            if (type === "deleteWordForward") return replace(start, wordEnd(value, end), "");
            if (type === "deleteSoftLineBackward" || type === "deleteHardLineBackward") return replace(0, start, "");
            if (type === "deleteSoftLineForward" || type === "deleteHardLineForward") return replace(start, value.length, "");
            return null;
        }
        return null;
    }

    // A character is one or two UTF-16 units.
    function charBefore(value, i) {
        const c = value.charCodeAt(i - 1);
        return i > 1 && c >= 0xdc00 && c <= 0xdfff ? 2 : 1;
    }
    function charAfter(value, i) {
        const c = value.charCodeAt(i);
        return i + 1 < value.length && c >= 0xd800 && c <= 0xdbff ? 2 : 1;
    }
    function wordStart(value, i) {
        while (i > 0 && /\s/.test(value[i - 1])) i--;
        while (i > 0 && !/\s/.test(value[i - 1])) i--;
        return i;
    }
    function wordEnd(value, i) {
        while (i < value.length && /\s/.test(value[i])) i++;
        while (i < value.length && !/\s/.test(value[i])) i++;
        return i;
    }

    // The focus left a control for another one in the page; not when the page itself lost
    // the focus (another window or tab), or when a message box took it.
    function focusMoved(e) {
        if (!document.hasFocus()) return false;
        const to = e.relatedTarget;
        return !(to && to.closest && to.closest(".message-overlay"));
    }

    Object.assign(WebControls, { fieldValue, guardTextInput, focusMoved });
})();
