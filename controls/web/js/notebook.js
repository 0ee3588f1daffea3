"use strict";
// A tabbed notebook: a row of tabs (role tab) over a frame, and its pages, which the model
// shows and hides. A click on a tab only asks the model for the page, and the keys are the
// model's (keys.js); the tab row shows the page the model then holds. Only the chosen tab is a
// Tab stop.
(function () {
    const { kinds, div, resize, delegate, attr, text, Verb } = WebControls;

    kinds.notebook = {
        create(desktop, id) {
            const el = div("notebook");
            const tabs = div("tabs", { role: "tablist" });
            const frame = div("notebook-frame");
            el.append(tabs, frame);
            el.parts = { tabs, frame };
            const choose = (tab) => desktop.input(el.webId, Verb.Choose, tab.dataset.index);
            delegate(tabs, "mousedown", "[role='tab']", (tab, e) => {
                if (e.button !== 0) return;
                e.preventDefault();
                // The focus moves first, so a field's focus loss runs before the page changes.
                tab.focus();
                choose(tab);
            });
            // An assistive technology activates a tab with a click of no mouse (detail 0); a
            // mouse has chosen it at the press already.
            delegate(tabs, "click", "[role='tab']", (tab, e) => {
                if (e.detail === 0) choose(tab);
            });
            desktop.routeWheel(el, tabs);
            return el;
        },
        show(desktop, el, s) {
            const { tabs, frame } = el.parts;
            tabs.style.height = s.tabsHeight + "px";
            tabs.style.font = s.tabFont;
            tabs.style.color = s.tabFontColor;
            frame.style.top = s.tabsHeight + "px";
            el.style.backgroundColor = "transparent";
            resize(tabs, s.tabs.length, (i) => div("tab", { role: "tab", "data-index": i, id: "tab-" + el.webId + "-" + i }));
            const focused = tabs.contains(document.activeElement);
            s.tabs.forEach((caption, i) => {
                const tab = tabs.children[i];
                const chosen = i === s.index;
                text(tab, caption);
                tab.tabIndex = chosen ? 0 : -1;
                tab.classList.toggle("chosen", chosen);
                attr(tab, "aria-selected", chosen ? "true" : "false");
                const page = desktop.element(s.pages[i]);
                if (page) {
                    attr(tab, "aria-controls", page.id);
                    attr(page, "aria-labelledby", tab.id);
                }
                if (chosen && focused && document.activeElement !== tab) tab.focus();
            });
            attr(tabs, "aria-label", s.label || null);
        },
    };

    kinds.page = {
        create(desktop, id) {
            return div("page", { id: "control-" + id, role: "tabpanel" });
        },
        show() {},
    };
})();
