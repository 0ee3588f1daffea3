"use strict";
// A radio group: a frame with the caption over its top edge and a radio button (role radio)
// per item, the items sharing the room below the caption evenly, column by column. A click on
// an item only asks the model to select that item, and the keys are the model's (keys.js); the
// buttons show the item the model then holds. The group is one Tab stop: its selected item, or
// its first while none is selected.
(function () {
    const { kinds, div, attr, text, Verb } = WebControls;

    // The caption's line, from the font's pixel size, without asking the page for a layout.
    function captionHeight(font) {
        const size = /(\d+(?:\.\d+)?)px/.exec(font || "");
        return Math.ceil((size ? Number(size[1]) : 11) * 1.15);
    }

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
            // The room below the caption, shared by rows and columns as on the desktop.
            const count = s.items.length;
            const columns = Math.max(1, Math.min(s.columns, count || 1));
            const rows = Math.max(1, Math.ceil(count / columns));
            const top = captionHeight(s.font);
            const columnWidth = Math.floor((s.width - 8) / columns);
            const rowHeight = Math.max(1, Math.floor((s.height - top - 4) / rows));
            const stop = s.index >= 0 && s.index < count ? s.index : 0;
            const focused = p.items.contains(document.activeElement);
            s.items.forEach((caption, i) => {
                const item = p.items.children[i];
                const chosen = i === s.index;
                text(item.lastChild, caption);
                item.style.left = 8 + Math.floor(i / rows) * columnWidth + "px";
                item.style.top = top + (i % rows) * rowHeight + "px";
                item.style.width = Math.max(0, columnWidth - 4) + "px";
                item.style.height = rowHeight + "px";
                item.classList.toggle("checked", chosen);
                attr(item, "aria-checked", chosen ? "true" : "false");
                item.tabIndex = s.enabled && i === stop ? 0 : -1;
                if (focused && chosen && document.activeElement !== item) item.focus();
            });
            p.frame.style.top = Math.floor(top / 2) + "px";
            attr(el, "aria-disabled", s.enabled ? null : "true");
            if (s.label && s.label !== s.caption) attr(el, "aria-label", s.label);
        },
    };
})();
