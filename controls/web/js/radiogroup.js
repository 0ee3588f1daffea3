"use strict";
// A radio group: a frame with the caption over its top edge and a radio button (role radio)
// per item, each where the model places it (TRadioGroup::ItemBounds). A click on
// an item only asks the model to select that item, and the keys are the model's (keys.js); the
// buttons show the item the model then holds. The group is one Tab stop: its selected item, or
// its first while none is selected.
(function () {
    const { kinds, div, attr, text, Verb } = WebControls;

    function enabled(el) {
        return !!(el.webState && el.webState.enabled);
    }

    kinds.radiogroup = {
        create(desktop, id, name) {
            const el = div("radiogroup");
            el.dataset.control = name;
            el.id = "control-" + id;
            el.setAttribute("role", "radiogroup");
            const frame = div("rg-frame");
            const caption = div("rg-caption");
            caption.id = "caption-" + id;
            const items = div("rg-items");
            el.append(frame, caption, items);
            el.parts = { frame, caption, items };
            el.setAttribute("aria-labelledby", caption.id);
            const itemOf = (target) => target.closest("[role='radio']");
            items.addEventListener("mousedown", (e) => {
                const item = itemOf(e.target);
                if (!item) return;
                e.preventDefault();
                if (e.button === 0 && enabled(el)) item.focus();
            });
            items.addEventListener("click", (e) => {
                const item = itemOf(e.target);
                if (item && enabled(el)) desktop.input(el.webId, Verb.Click, item.dataset.index);
            });
            el.addEventListener("contextmenu", (e) => e.preventDefault());
            return el;
        },
        show(desktop, el, s) {
            const p = el.parts;
            text(p.caption, s.caption);
            // The caption covers the frame's top edge in the group's colour; the rest shows through.
            p.caption.style.backgroundColor = s.color;
            el.style.backgroundColor = "transparent";
            while (p.items.children.length > s.items.length) p.items.lastChild.remove();
            while (p.items.children.length < s.items.length) {
                const item = div("rg-item");
                item.setAttribute("role", "radio");
                item.dataset.index = String(p.items.children.length);
                const mark = div("rg-mark");
                mark.setAttribute("aria-hidden", "true");
                const label = div("rg-text");
                item.append(mark, label);
                p.items.appendChild(item);
            }
            // Each item where the model places it; the one with the focus is the group's stop.
            const focused = p.items.contains(document.activeElement);
            s.items.forEach((caption, i) => {
                const item = p.items.children[i];
                const chosen = i === s.index;
                const [left, top, width, height] = s.places.slice(4 * i, 4 * i + 4);
                text(item.lastChild, caption);
                item.style.left = left + "px";
                item.style.top = top + "px";
                item.style.width = width + "px";
                item.style.height = height + "px";
                item.classList.toggle("checked", chosen);
                attr(item, "aria-checked", chosen ? "true" : "false");
                item.tabIndex = s.enabled && i === s.focusedItem ? 0 : -1;
                if (focused && chosen && document.activeElement !== item) item.focus();
            });
            p.frame.style.top = Math.floor(s.captionHeight / 2) + "px";
            attr(el, "aria-disabled", s.enabled ? null : "true");
            if (s.label && s.label !== s.caption) attr(el, "aria-label", s.label);
        },
    };
})();
