"use strict";
// A radio group: a frame with the caption over its top edge and a radio button (role radio)
// per item, each where the model places it (TRadioGroup::ItemBounds). A click on an item only
// asks the model to select that item, which it refuses while the group is disabled, and the
// keys are the model's (keys.js); the buttons show the item the model then holds. The group is
// one Tab stop: its selected item, or its first while none is selected.
(function () {
    const { kinds, div, resize, delegate, attr, text, Verb } = WebControls;

    function item(i) {
        const el = div("rg-item", { role: "radio", "data-index": i });
        el.append(div("rg-mark", { "aria-hidden": "true" }), div("rg-text"));
        return el;
    }

    kinds.radiogroup = {
        create(desktop, id) {
            const el = div("radiogroup", { id: "control-" + id, role: "radiogroup", "aria-labelledby": "caption-" + id });
            const frame = div("rg-frame");
            const caption = div("rg-caption", { id: "caption-" + id });
            const items = div("rg-items");
            el.append(frame, caption, items);
            el.parts = { frame, caption, items };
            // A press focuses the item, unless the group is disabled.
            delegate(items, "mousedown", "[role='radio']", (item, e) => {
                e.preventDefault();
                if (e.button === 0 && el.webState.enabled) item.focus();
            });
            delegate(items, "click", "[role='radio']", (item) => desktop.input(el.webId, Verb.Click, item.dataset.index));
            return el;
        },
        show(desktop, el, s) {
            const p = el.parts;
            text(p.caption, s.caption);
            // The caption covers the frame's top edge in the group's colour; the rest shows through.
            p.caption.style.backgroundColor = s.color;
            el.style.backgroundColor = "transparent";
            resize(p.items, s.items.length, item);
            // Each item where the model places it; the one with the focus is the group's stop.
            const focused = p.items.contains(document.activeElement);
            s.items.forEach((caption, i) => {
                const button = p.items.children[i];
                const chosen = i === s.index;
                const [left, top, width, height] = s.places.slice(4 * i, 4 * i + 4);
                text(button.lastChild, caption);
                Object.assign(button.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
                button.classList.toggle("checked", chosen);
                attr(button, "aria-checked", chosen ? "true" : "false");
                button.tabIndex = s.enabled && i === s.focusedItem ? 0 : -1;
                if (focused && chosen && document.activeElement !== button) button.focus();
            });
            p.frame.style.top = Math.floor(s.captionHeight / 2) + "px";
            attr(el, "aria-disabled", s.enabled ? null : "true");
            attr(el, "aria-label", s.ownName || null);
        },
    };
})();
