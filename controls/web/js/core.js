"use strict";
// The page's side of the browser binding. A Desktop holds one program's windows: the program
// (a WebAssembly module) creates an element for each control's view and tells it what to show;
// the elements report what the user does through Desktop.input, which hands it to the model.
// Nothing here keeps state of its own: every element shows the last state the model sent.

var WebControls = (function () {
    // The kinds of element, by the name the C++ views give: each has create(desktop, id, name),
    // which returns the element (with .container where its children go, if not itself), and
    // show(desktop, element, state, before), before being the state shown last (null at
    // first), so that a kind writes only what changed. Each kind's file adds itself.
    const kinds = {};

    class Desktop {
        constructor(root) {
            this.root = root;
            this.elements = new Map();
            this.module = null;
            this.hideWaiters = [];
            this.topZ = 1;
            this.isEnded = false;
            this.errorBox = null;
            this.context = null;
            this.audio = null;
            // No context menu but the text fields' own (copy, and edits that go through
            // beforeinput like every other); the desktop's controls have none either.
            root.addEventListener("contextmenu", (e) => {
                if (!e.target.closest("input")) e.preventDefault();
            });
            // Tab from nowhere (the page itself has the focus) goes to the front window.
            document.addEventListener("keydown", (e) => {
                if (e.key !== "Tab" || this.isEnded || this.errorBox) return;
                const at = document.activeElement;
                if (at && at !== document.body && this.root.contains(at)) return;
                const top = this.topWindow();
                if (!top) return;
                e.preventDefault();
                top.dispatchEvent(new KeyboardEvent("keydown", { key: "Tab", shiftKey: e.shiftKey, bubbles: true, cancelable: true }));
            });
        }

        element(id) {
            return this.elements.get(id) || null;
        }

        create(id, parentId, kind, name) {
            const k = kinds[kind];
            if (!k) {
                console.warn("No element kind " + kind + " for " + name);
                return;
            }
            const parent = parentId ? this.element(parentId) : null;
            const el = k.create(this, id, name);
            el.webKind = k;
            el.webId = id;
            el.webState = null;
            (parent ? parent.container || parent : this.root).appendChild(el);
            this.elements.set(id, el);
        }

        // The states of a flush of the model's changes, as [id, state] pairs.
        showAll(states) {
            for (const [id, state] of states) this.show(id, state);
        }

        show(id, state) {
            const el = this.element(id);
            if (!el) return;
            const previous = el.webState;
            el.webState = state;
            try {
                if (!el.webKind.placesItself) place(el, state, previous);
                el.webKind.show(this, el, state, previous);
            } catch (e) {
                console.error(e);
            }
        }

        // The user's input for the view id: what happened and up to two texts. The texts go
        // into one buffer in the module's memory, kept for the next input: the module copies
        // them before running anything, also when a handler it runs waits for a modal form.
        input(id, type, a, b) {
            const m = this.module;
            if (!m || this.isEnded) return;
            const texts = [type, a || "", b || ""];
            const sizes = texts.map((s) => m.lengthBytesUTF8(s) + 1);
            const size = sizes[0] + sizes[1] + sizes[2];
            if (!this.buffer || this.bufferSize < size) {
                if (this.buffer) m._free(this.buffer);
                this.bufferSize = Math.max(size, 256);
                this.buffer = m._malloc(this.bufferSize);
            }
            const at = [this.buffer, this.buffer + sizes[0], this.buffer + sizes[0] + sizes[1]];
            texts.forEach((s, i) => m.stringToUTF8(s, at[i], sizes[i]));
            m._web_input(id, at[0], at[1], at[2]);
        }

        // A short tone for a refused key, counted for tests.
        beep() {
            window.__beeps = (window.__beeps || 0) + 1;
            try {
                const Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) return;
                if (!this.audio) this.audio = new Context();
                const ctx = this.audio;
                const tone = ctx.createOscillator();
                const gain = ctx.createGain();
                tone.type = "square";
                tone.frequency.value = 880;
                gain.gain.setValueAtTime(0.08, ctx.currentTime);
                gain.gain.exponentialRampToValueAtTime(0.0001, ctx.currentTime + 0.08);
                tone.connect(gain).connect(ctx.destination);
                tone.start();
                tone.stop(ctx.currentTime + 0.09);
            } catch (e) {
                // No sound to be had: the count is what is left.
            }
        }

        // One message box at a time: an error while one is open is logged, as on the desktop.
        showError(message) {
            if (this.errorBox) {
                console.warn(message);
                return;
            }
            const previous = document.activeElement;
            const top = this.topWindow();
            const overlay = div("message-overlay");
            const box = div("message-box window");
            box.dataset.role = "message-box";
            box.setAttribute("role", "alertdialog");
            box.setAttribute("aria-modal", "true");
            const caption = div("caption");
            const title = div("title");
            title.textContent = top ? top.webState.caption : document.title;
            caption.appendChild(title);
            const body = div("message-body");
            const icon = div("message-icon");
            icon.textContent = "\u2716";
            icon.setAttribute("aria-hidden", "true");
            const text = div("message-text");
            text.textContent = message;
            text.id = "message-text";
            box.setAttribute("aria-labelledby", "message-text");
            body.append(icon, text);
            const ok = document.createElement("button");
            ok.className = "message-ok";
            ok.textContent = "OK";
            const close = () => {
                overlay.remove();
                this.errorBox = null;
                if (previous && previous.isConnected) previous.focus();
            };
            ok.addEventListener("click", close);
            box.addEventListener("keydown", (e) => {
                if (e.key === "Escape" || e.key === "Enter") {
                    e.preventDefault();
                    close();
                } else if (e.key === "Tab") {
                    e.preventDefault();
                }
            });
            box.append(caption, body, ok);
            overlay.appendChild(box);
            document.body.appendChild(overlay);
            this.errorBox = overlay;
            ok.focus();
        }

        // The program has ended: its windows go, and the page offers to start it again.
        ended() {
            this.isEnded = true;
            this.hidden();
            this.root.querySelectorAll(".window").forEach((w) => (w.style.display = "none"));
            document.documentElement.dataset.ended = "1";
            if (this.onEnded) this.onEnded();
        }

        ready() {
            document.documentElement.dataset.ready = "1";
        }

        // A promise for the next window that hides (or the end), for a modal wait.
        nextHide() {
            return new Promise((resolve) => this.hideWaiters.push(resolve));
        }

        hidden() {
            const waiters = this.hideWaiters;
            this.hideWaiters = [];
            waiters.forEach((resolve) => resolve());
        }

        measureText(text, font) {
            if (!this.context) this.context = document.createElement("canvas").getContext("2d");
            // Setting the font parses it, which costs more than the measuring: only a new one.
            if (this.contextFont !== font) {
                this.context.font = font;
                this.contextFont = font;
            }
            return Math.ceil(this.context.measureText(text).width);
        }

        decimalSeparator() {
            if (!this.separator) {
                const text = (1.5).toLocaleString(navigator.language || undefined);
                this.separator = text.length === 3 ? text.codePointAt(1) : 46;
            }
            return this.separator;
        }

        // The windows shown, front first.
        windows() {
            return Array.from(this.root.querySelectorAll(":scope > .window"))
                .filter((w) => w.style.display !== "none")
                .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex));
        }

        topWindow() {
            return this.windows()[0] || null;
        }

        // While a modal window shows, every other window is inert: no clicks, no focus, nothing
        // for assistive technology.
        updateModality() {
            const modal = this.windows().find((w) => w.webState && w.webState.modal);
            this.root.querySelectorAll(":scope > .window").forEach((w) => {
                w.inert = !!modal && w !== modal;
            });
        }

        destroy() {
            this.isEnded = true;
            this.hidden();
            this.root.replaceChildren();
            if (this.errorBox) this.errorBox.remove();
            this.errorBox = null;
            this.module = null;
        }
    }

    function div(className) {
        const el = document.createElement("div");
        if (className) el.className = className;
        return el;
    }

    // What every control shows alike: its place and size in CSS pixels, visibility, enabled
    // state, hint, colour and font. Only what differs from the state shown before is written.
    function place(el, s, before) {
        const style = el.style;
        if (changed(s, before, "left")) style.left = s.left + "px";
        if (changed(s, before, "top")) style.top = s.top + "px";
        if (changed(s, before, "width")) style.width = s.width + "px";
        if (changed(s, before, "height")) style.height = s.height + "px";
        if (changed(s, before, "visible")) style.display = s.visible ? "" : "none";
        if (changed(s, before, "color")) style.backgroundColor = s.color;
        if (changed(s, before, "font")) style.font = s.font;
        if (changed(s, before, "fontColor")) style.color = s.fontColor;
        if (changed(s, before, "enabled")) el.classList.toggle("disabled", !s.enabled);
        if (changed(s, before, "hint")) {
            if (s.hint) el.title = s.hint;
            else el.removeAttribute("title");
        }
    }

    // Whether a field of the state differs from the one shown before (or nothing was shown yet).
    // Writing even an unchanged value costs the page: a style or property write after a frame
    // invalidates what depends on it.
    function changed(s, before, key) {
        return !before || s[key] !== before[key];
    }

    // Sets an attribute only when it differs, so assistive technology hears only real changes.
    function attr(el, name, value) {
        if (value === null || value === undefined || value === false) {
            if (el.hasAttribute(name)) el.removeAttribute(name);
            return;
        }
        const text = value === true ? "" : String(value);
        if (el.getAttribute(name) !== text) el.setAttribute(name, text);
    }

    // A lone text node keeps its node and takes the new text: replacing it would make the page
    // build its layout anew.
    function text(el, value) {
        const node = el.firstChild;
        if (node && node.nodeType === Node.TEXT_NODE && node === el.lastChild) {
            if (node.data !== value) node.data = value;
        } else if (el.textContent !== value) {
            el.textContent = value;
        }
    }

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

    // A picture given as SVG text.
    function svg(el, markup) {
        if (el.webSvg === markup) return;
        el.webSvg = markup;
        el.innerHTML = markup;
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

    return { kinds, Desktop, div, place, changed, attr, text, fieldValue, svg, guardTextInput, focusMoved };
})();
