"use strict";
// A tabbed notebook: a row of tabs (role tab) over a frame, and its pages, which the model
// shows and hides. A click on a tab only asks the model for the page, and the keys are the
// model's (keys.js); the tab row shows the page the model then holds. Only the chosen tab is a
// Tab stop.
(function () {
    const { kinds, div, attr, text, Verb } = WebControls;

    kinds.notebook = {
        create(desktop, id, name) {
            const el = div("notebook");
            el.dataset.control = name;
            const tabs = div("tabs");
            tabs.setAttribute("role", "tablist");
            const frame = div("notebook-frame");
            el.append(tabs, frame);
            el.parts = { tabs, frame };
            tabs.addEventListener("mousedown", (e) => {
                const tab = e.target.closest("[role='tab']");
                if (!tab || e.button !== 0) return;
                e.preventDefault();
                // The focus moves first, so a field's focus loss runs before the page changes.
                tab.focus();
                desktop.input(el.webId, Verb.Choose, tab.dataset.index);
            });
            // An assistive technology activates a tab with a click of no mouse (detail 0); a
            // mouse has chosen it at the press already.
            tabs.addEventListener("click", (e) => {
                const tab = e.target.closest("[role='tab']");
                if (!tab || e.detail !== 0) return;
                desktop.input(el.webId, Verb.Choose, tab.dataset.index);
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
            while (tabs.children.length > s.tabs.length) tabs.lastChild.remove();
            while (tabs.children.length < s.tabs.length) {
                const tab = div("tab");
                tab.setAttribute("role", "tab");
                tab.dataset.index = String(tabs.children.length);
                tabs.appendChild(tab);
            }
            const focused = tabs.contains(document.activeElement);
            s.tabs.forEach((caption, i) => {
                const tab = tabs.children[i];
                const chosen = i === s.index;
                text(tab, caption);
                tab.id = "tab-" + el.webId + "-" + i;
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
        create(desktop, id, name) {
            const el = div("page");
            el.dataset.control = name;
            el.id = "control-" + id;
            el.setAttribute("role", "tabpanel");
            return el;
        },
        show() {},
    };
})();
