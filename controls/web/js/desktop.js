"use strict";
// The page's side of the browser binding. A Desktop holds one program's windows: the program
// (a WebAssembly module) creates an element for each control's view and tells it what to show;
// the elements report what the user does through Desktop.input, which hands it to the model.
// Nothing here keeps state of its own: every element shows the last state the model sent.
// Here: the desktop, its registry of elements, the way input goes to the model, and the helpers
// every kind shows its state with. The files after this one add the desktop's other concerns
// to Desktop.prototype, and the helpers they share to WebControls.

var WebControls = (function () {
    // The kinds of element, by the name the C++ views give: each has create(desktop, id, name),
    // which returns the element (with .container where its children go, if not itself), and
    // show(desktop, element, state, before), before being the state shown last (null at
    // first), so that a kind writes only what changed. Each kind's file adds itself.
    const kinds = {};

    // The verbs the module knows, from the table the build writes (verbs.js), read when the
    // first input is sent, by when every script has run.
    const verbs = {
        has(verb) {
            if (!this.all) this.all = new Set(Object.values(WebControls.Verb));
            return this.all.has(verb);
        },
    };

    class Desktop {
        constructor(root) {
            this.root = root;
            this.elements = new Map();
            this.module = null;
            this.isEnded = false;
            this.errorBox = null;
            this.context = null;
            this.audio = null;
            // What the desktop listens to on the page goes with it: a program started again
            // makes a new desktop on the same root.
            this.listening = new AbortController();
            const options = { signal: this.listening.signal };
            // The desktop is the page's main content, headed, for a screen reader, by the page's
            // title; the heading is not drawn.
            root.setAttribute("role", "main");
            root.prepend(make("h1", "page-heading", {}, document.title));
            // No context menu but the text fields' own (copy, and edits that go through
            // beforeinput like every other): none for the controls, the windows or their menus.
            root.addEventListener("contextmenu", (e) => {
                if (!e.target.closest("input")) e.preventDefault();
            }, options);
            this.routeKeys(options);
            // Tab from nowhere (the page itself has the focus) goes to the front window.
            document.addEventListener("keydown", (e) => {
                if (e.key !== "Tab" || this.isEnded || this.errorBox) return;
                const at = document.activeElement;
                if (at && at !== document.body && this.root.contains(at)) return;
                const top = this.topWindow();
                if (!top) return;
                e.preventDefault();
                this.focusInto(top);
            }, options);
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
            // A control's element is known by the control's name; a window's by its form's (form.js).
            if (el.dataset.form === undefined) el.dataset.control = name;
            el.webKind = k;
            el.webId = id;
            el.webState = null;
            (parent ? parent.container || parent : this.root).appendChild(el);
            this.elements.set(id, el);
        }

        // The states of a flush of the model's changes, as [id, changes] pairs: the fields that
        // differ from the element's state, every field the first time.
        showAll(states) {
            for (const [id, changes] of states) this.show(id, changes);
        }

        show(id, changes) {
            const el = this.element(id);
            if (!el) return;
            const previous = el.webState;
            const state = previous ? Object.assign({}, previous, changes) : changes;
            el.webState = state;
            try {
                if (!el.webKind.placesItself) place(el, state, previous);
                el.webKind.show(this, el, state, previous);
            } catch (e) {
                console.error(e);
            }
        }

        // The user's input for the view id: a verb (WebControls.Verb) and up to two texts; the
        // answer is a key's (WebControls.KeyResult). The texts go into one buffer in the
        // module's memory, kept for the next input.
        input(id, verb, a, b) {
            if (!verbs.has(verb)) throw new Error("No input verb " + verb);
            const m = this.module;
            if (!m || this.isEnded) return WebControls.KeyResult.Handled;
            const texts = [verb, a || "", b || ""];
            const sizes = texts.map((s) => m.lengthBytesUTF8(s) + 1);
            const size = sizes[0] + sizes[1] + sizes[2];
            if (!this.buffer || this.bufferSize < size) {
                if (this.buffer) m._free(this.buffer);
                this.bufferSize = Math.max(size, 256);
                this.buffer = m._malloc(this.bufferSize);
            }
            const at = [this.buffer, this.buffer + sizes[0], this.buffer + sizes[0] + sizes[1]];
            texts.forEach((s, i) => m.stringToUTF8(s, at[i], sizes[i]));
            return m._web_input(id, at[0], at[1], at[2]);
        }

        // The program has ended: its windows go, and the page offers to start it again.
        ended() {
            this.isEnded = true;
            this.root.querySelectorAll(".window").forEach((w) => (w.style.display = "none"));
            document.documentElement.dataset.ended = "1";
            if (this.onEnded) this.onEnded();
        }

        // One of the page's own words in the language shown (the program sends them as it
        // starts); English before that, or for a word it did not send.
        text(english) {
            return (this.texts && this.texts[english]) || english;
        }

        ready() {
            performance.mark("program ready");
            document.documentElement.dataset.ready = "1";
        }

        destroy() {
            this.isEnded = true;
            this.listening.abort();
            this.root.replaceChildren();
            if (this.errorBox) this.errorBox.remove();
            this.errorBox = null;
            this.module = null;
        }
    }

    // A new element of the tag, with its class, its attributes (as attr writes them) and its
    // text, each if given.
    function make(tag, className, attributes, content) {
        const el = document.createElement(tag);
        if (className) el.className = className;
        for (const name in attributes) attr(el, name, attributes[name]);
        if (content !== undefined) el.textContent = content;
        return el;
    }

    function div(className, attributes, content) {
        return make("div", className, attributes, content);
    }

    // The children of parent made count in number: the last ones removed, or new ones added,
    // each made by newChild(its index).
    function resize(parent, count, newChild) {
        while (parent.children.length > count) parent.lastChild.remove();
        while (parent.children.length < count) parent.appendChild(newChild(parent.children.length));
    }

    // One listener on container for the events on its parts that match selector: each goes to
    // handler(part, event).
    function delegate(container, type, selector, handler) {
        container.addEventListener(type, (e) => {
            const part = e.target.closest(selector);
            if (part && container.contains(part)) handler(part, e);
        });
    }

    // What every control shows alike: its place and size in CSS pixels, visibility, enabled
    // state, hint, colour and font. Only what differs from the state shown before is written.
    function place(el, s, before) {
        const style = el.style;
        for (const key of ["left", "top", "width", "height"])
            if (changed(s, before, key)) style[key] = s[key] + "px";
        if (changed(s, before, "visible")) style.display = s.visible ? "" : "none";
        if (changed(s, before, "color")) style.backgroundColor = s.color;
        if (changed(s, before, "font")) style.font = s.font;
        if (changed(s, before, "fontColor")) style.color = s.fontColor;
        if (changed(s, before, "enabled")) el.classList.toggle("disabled", !s.enabled);
        // Overlapping siblings that stand in their reading order are stacked as the design
        // added them.
        if (changed(s, before, "stack") && s.stack !== undefined) style.zIndex = s.stack;
        if (changed(s, before, "hint")) attr(el, "title", s.hint || null);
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

    // The state's fields that changed, each written to the attribute the table names for it; an
    // empty text is none.
    function attrs(el, s, before, table) {
        for (const key in table)
            if (changed(s, before, key)) attr(el, table[key], s[key] === "" ? null : s[key]);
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

    // A picture given as SVG text.
    function svg(el, markup) {
        if (el.webSvg === markup) return;
        el.webSvg = markup;
        el.innerHTML = markup;
    }

    return { kinds, Desktop, make, div, resize, delegate, place, changed, attr, attrs, text, svg };
})();
