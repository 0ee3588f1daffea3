"use strict";
// A form's main menu: the bar (role menubar) in the window's menu place, with a title (role
// menuitem) per menu, and each menu's items in a popup (role menu) under its title. What the
// keys and the pointer do to the bar is the model's (TMainMenu): this shows which menu is open
// and where the focus is, and hands every key in the bar (as the form's) and every pointer act
// to the model by the places of a menu and its item ("1.0"). The focus goes back where it was
// when the model leaves the bar. An item caption "-" is a separator; deeper submenus are not
// shown.
(function () {
    const { div, attr, text } = WebControls;

    // The menus of a window: the bar in its menu place and the popups over the window, made the
    // first time its form has a menu.
    function menusOf(desktop, win) {
        if (win.webMenus) return win.webMenus;
        const bar = div("menubar");
        bar.setAttribute("role", "menubar");
        const popups = div("menu-popups");
        win.menuContainer.appendChild(bar);
        win.appendChild(popups);
        const m = { desktop, win, bar, popups, shown: null, open: -1, state: null, returnFocus: null };
        win.webMenus = m;
        wire(desktop, m);
        return m;
    }

    const titles = (m) => Array.from(m.bar.children);
    const popup = (m, index) => m.popups.children[index] || null;
    const inside = (m, node) => !!node && (m.bar.contains(node) || m.popups.contains(node));

    // Builds the titles and popups from the model's menus, when they differ from what is shown.
    function build(m, menus) {
        const json = JSON.stringify(menus);
        if (m.shown === json) return;
        m.shown = json;
        m.bar.replaceChildren();
        m.popups.replaceChildren();
        menus.forEach((menu, i) => {
            const title = div("menu-title");
            title.setAttribute("role", "menuitem");
            title.setAttribute("aria-haspopup", "menu");
            title.setAttribute("aria-expanded", "false");
            title.tabIndex = -1;
            title.dataset.index = String(i);
            text(title, menu.caption);
            const list = div("menu-popup");
            list.setAttribute("role", "menu");
            list.id = "menu-" + m.win.webId + "-" + i;
            list.dataset.index = String(i);
            attr(list, "aria-label", menu.caption);
            attr(title, "aria-controls", list.id);
            menu.items.forEach((item, j) => {
                if (item.caption === "-") {
                    const line = div("menu-separator");
                    line.setAttribute("role", "separator");
                    list.appendChild(line);
                    return;
                }
                const entry = div("menu-item");
                entry.setAttribute("role", "menuitem");
                entry.tabIndex = -1;
                entry.dataset.index = String(i);
                entry.dataset.path = i + "." + j;
                text(entry, item.caption);
                list.appendChild(entry);
            });
            m.bar.appendChild(title);
            m.popups.appendChild(list);
        });
    }

    // Shows the model's state: the open menu under its title, the focus on the title or item
    // the model says, and back where it was once the bar is left.
    function apply(m, st, visible, keeps) {
        const was = m.state;
        m.state = st;
        const active = !!(st && st.active);
        if (active && !(was && was.active) && !inside(m, document.activeElement)) m.returnFocus = document.activeElement;
        m.bar.classList.toggle("active", active);
        const index = active && st.open ? st.current : -1;
        m.open = index;
        titles(m).forEach((title, i) => {
            const isOpen = i === index;
            title.classList.toggle("open", isOpen);
            attr(title, "aria-expanded", isOpen ? "true" : "false");
            const list = popup(m, i);
            list.classList.toggle("open", isOpen);
            if (isOpen) {
                list.style.left = m.win.menuContainer.offsetLeft + title.offsetLeft + "px";
                list.style.top = m.win.menuContainer.offsetTop + m.win.menuContainer.offsetHeight + "px";
            }
        });
        if (active) {
            // After this event, as every focus the model moves within a window.
            const item = index >= 0 && st.item >= 0 ? popup(m, index).querySelector(`[data-path="${index}.${st.item}"]`) : null;
            const target = item || titles(m)[st.current];
            if (target) queueMicrotask(() => target.isConnected && target.focus());
        } else if (was && was.active && inside(m, document.activeElement)) {
            // Back where it was. When the choice of an item showed another window, which takes
            // the keyboard after this, the model has turned from this one already and hears
            // nothing of it; a window the focus came from otherwise hears of it after this.
            const back = m.returnFocus;
            m.returnFocus = null;
            const home = back && back.isConnected && back !== document.body ? back.closest(".window") : null;
            if (visible && home && keeps && home !== m.win) {
                queueMicrotask(() => {
                    if (document.activeElement === document.body || inside(m, document.activeElement)) back.focus();
                });
                document.activeElement.blur();
            } else if (visible && home) {
                home.webHandingBack = true;
                back.focus();
                home.webHandingBack = false;
            } else {
                document.activeElement.blur();
            }
        } else if (!active) {
            m.returnFocus = null;
        }
    }

    const act = (desktop, m, verb, place) => desktop.input(m.win.webId, verb, place === undefined ? "" : String(place));

    function wire(desktop, m) {
        const { Verb, KeyResult } = WebControls;
        const indexOf = (e, selector) => {
            const el = e.target.closest(selector);
            return el ? el.dataset.index : null;
        };
        m.bar.addEventListener("mousedown", (e) => {
            const title = indexOf(e, ".menu-title");
            if (e.button !== 0 || title === null) return;
            e.preventDefault();
            act(desktop, m, Verb.MenuPress, title);
        });
        // A click with no button behind it (an assistive technology pressing a title) opens the
        // menu at its first item, as the keyboard does; a mouse click was handled on its way down.
        m.bar.addEventListener("click", (e) => {
            const title = indexOf(e, ".menu-title");
            if (title !== null && e.detail === 0) act(desktop, m, Verb.MenuOpen, title);
        });
        m.bar.addEventListener("mouseover", (e) => {
            const title = indexOf(e, ".menu-title");
            if (title !== null && m.open >= 0) act(desktop, m, Verb.MenuPoint, title);
        });
        m.popups.addEventListener("mousedown", (e) => e.preventDefault());
        m.popups.addEventListener("mouseover", (e) => {
            const entry = e.target.closest(".menu-item");
            if (entry) act(desktop, m, Verb.MenuPoint, entry.dataset.path);
        });
        m.popups.addEventListener("click", (e) => {
            const entry = e.target.closest(".menu-item");
            if (entry && e.button === 0) act(desktop, m, Verb.Menu, entry.dataset.path);
        });
        for (const part of [m.bar, m.popups]) {
            part.addEventListener("keydown", (e) => {
                if (e.isComposing || !e.target.closest("[data-index]")) return;
                if (desktop.input(m.win.webId, Verb.Key, WebControls.strokeOf(e), "") !== KeyResult.Handled) return;
                e.preventDefault();
                e.stopPropagation();
            });
            // The focus going anywhere else (a click outside, another window) leaves the bar.
            part.addEventListener("focusout", (e) => {
                if (!inside(m, e.relatedTarget) && m.state && m.state.active) act(desktop, m, Verb.MenuLeave);
            });
            part.addEventListener("contextmenu", (e) => e.preventDefault());
        }
        // F10 where no control has the focus, in the window or on the page itself, is the
        // window's; a control's keys go to the model from the control (keys.js).
        m.win.addEventListener("keydown", (e) => {
            if (e.key !== "F10" || e.defaultPrevented || m.win.inert) return;
            if (desktop.input(m.win.webId, Verb.Key, WebControls.strokeOf(e), "") === KeyResult.Handled) e.preventDefault();
        });
    }

    // F10 while the page itself has the focus goes to the front window with a menu bar.
    document.addEventListener("keydown", (e) => {
        if (e.key !== "F10" || e.defaultPrevented) return;
        if (document.activeElement && document.activeElement !== document.body) return;
        const shown = Array.from(document.querySelectorAll(".window"))
            .filter((w) => w.style.display !== "none" && w.webMenus && w.webMenus.bar.children.length && !w.inert)
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex));
        if (!shown.length) return;
        if (shown[0].webMenus.desktop.input(shown[0].webId, WebControls.Verb.Key, WebControls.strokeOf(e), "") === WebControls.KeyResult.Handled)
            e.preventDefault();
    });

    // The form's view shows its menus: s.menu, the bar's menus with their items.
    WebControls.menuBar = {
        show(desktop, win, s) {
            if (!win.menuContainer) return;
            const menus = Array.isArray(s.menu) ? s.menu : [];
            if (!menus.length && !win.webMenus) return;
            const m = menusOf(desktop, win);
            build(m, menus);
            for (const part of [m.bar, m.popups]) {
                part.style.font = s.font;
                part.style.color = s.fontColor;
            }
            apply(m, s.menuState, s.visible, s.activeWindow);
        },
    };
})();
