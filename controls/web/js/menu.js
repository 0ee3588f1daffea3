"use strict";
// A form's main menu: the bar (role menubar) in the window's menu place, with a title (role
// menuitem) per menu, and each menu's items in a popup (role menu) under its title. What the
// keys and the pointer do to the bar is the model's (TMainMenu): this shows which menu is open
// and where the focus is, and hands every key in the bar (as the form's) and every pointer act
// to the model by the places of a menu and its item ("1.0"). The focus goes back where it was
// when the model leaves the bar. An item caption "-" is a separator; deeper submenus are not
// shown.
(function () {
    const { div, delegate, attr, text } = WebControls;

    // The menus of a window: the bar in its menu place and the popups over the window, made the
    // first time its form has a menu.
    function menusOf(desktop, win) {
        if (win.webMenus) return win.webMenus;
        const bar = div("menubar", { role: "menubar" });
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
    // The title or item at a place ("1", "1.0"), as the model names them.
    const at = (m, path) => m.bar.querySelector(`[data-path="${path}"]`) || m.popups.querySelector(`[data-path="${path}"]`);

    // Builds the titles and popups from the model's menus, when they differ from what is shown.
    function build(m, menus) {
        const json = JSON.stringify(menus);
        if (m.shown === json) return;
        m.shown = json;
        m.bar.replaceChildren();
        m.popups.replaceChildren();
        menus.forEach((menu, i) => {
            const id = "menu-" + m.win.webId + "-" + i;
            const title = div("menu-title", {
                role: "menuitem", tabindex: -1, "data-path": i, "data-name": menu.name,
                "aria-haspopup": "menu", "aria-expanded": "false", "aria-controls": id,
            });
            text(title, menu.caption);
            const list = div("menu-popup", { role: "menu", id, "aria-label": menu.caption });
            menu.items.forEach((item, j) => {
                if (item.caption === "-") return list.appendChild(div("menu-separator", { role: "separator" }));
                const entry = div("menu-item", { role: "menuitem", tabindex: -1, "data-path": i + "." + j, "data-name": item.name });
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
        const index = st ? st.open : -1;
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
            const target = at(m, st.focus);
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

    // Where the mouse was when it last moved, taken after the menus' own listeners have seen
    // the move.
    let restingAt = null;
    document.addEventListener("mousemove", (e) => (restingAt = [e.clientX, e.clientY]));
    const pointerMoved = (e) => !restingAt || restingAt[0] !== e.clientX || restingAt[1] !== e.clientY;

    const act = (desktop, m, verb, place) => desktop.input(m.win.webId, verb, place);
    // A key to the window's model as the form's own, for its bar: whether the model took it.
    const formKey = (desktop, win, e) =>
        desktop.input(win.webId, WebControls.Verb.Key, WebControls.strokeOf(e), "") === WebControls.KeyResult.Handled;

    function wire(desktop, m) {
        const { Verb } = WebControls;
        delegate(m.bar, "mousedown", ".menu-title", (title, e) => {
            if (e.button !== 0) return;
            e.preventDefault();
            act(desktop, m, Verb.MenuPress, title.dataset.path);
        });
        // A click with no button behind it (an assistive technology pressing a title) opens the
        // menu at its first item, as the keyboard does; a mouse click was handled on its way down.
        delegate(m.bar, "click", ".menu-title", (title, e) => {
            if (e.detail === 0) act(desktop, m, Verb.MenuOpen, title.dataset.path);
        });
        // Only a pointer that moves points: the browser also reports it over what appears under
        // it where it rests, as a menu opened from the keyboard, which on the desktop highlights
        // nothing there.
        delegate(m.bar, "mouseover", ".menu-title", (title, e) => {
            if (m.open >= 0 && pointerMoved(e)) act(desktop, m, Verb.MenuPoint, title.dataset.path);
        });
        m.popups.addEventListener("mousedown", (e) => e.preventDefault());
        // Over an item already, the pointer's first move there is no mouseover.
        const pointItem = (entry, e) => {
            if (pointerMoved(e)) act(desktop, m, Verb.MenuPoint, entry.dataset.path);
        };
        delegate(m.popups, "mouseover", ".menu-item", pointItem);
        delegate(m.popups, "mousemove", ".menu-item", pointItem);
        delegate(m.popups, "click", ".menu-item", (entry, e) => {
            if (e.button === 0) act(desktop, m, Verb.Menu, entry.dataset.path);
        });
        for (const part of [m.bar, m.popups]) {
            part.addEventListener("keydown", (e) => {
                if (e.isComposing || !e.target.closest("[data-path]") || !formKey(desktop, m.win, e)) return;
                e.preventDefault();
                e.stopPropagation();
            });
            // The focus going anywhere else (a click outside, another window) leaves the bar.
            part.addEventListener("focusout", (e) => {
                if (!inside(m, e.relatedTarget) && m.state && m.state.active) act(desktop, m, Verb.MenuLeave);
            });
        }
        // F10 where no control has the focus, in the window or on the page itself, is the
        // window's; a control's keys go to the model from the control (keys.js).
        m.win.addEventListener("keydown", (e) => {
            if (e.key === "F10" && !e.defaultPrevented && !m.win.inert && formKey(desktop, m.win, e)) e.preventDefault();
        });
    }

    // A press anywhere but on a bar with the keyboard and its open menu is the model's first
    // (TMainMenu::PressOutside): when it takes the press, it leaves the bar, and nothing under
    // the pointer hears of the press, neither its own listeners nor the focus nor the click.
    let swallowing = false;
    const swallow = (e) => {
        e.preventDefault();
        e.stopImmediatePropagation();
    };
    window.addEventListener("pointerdown", (e) => {
        swallowing = false;
        for (const win of document.querySelectorAll(".window")) {
            const m = win.webMenus;
            if (!m || !m.state || !m.state.active || inside(m, e.target)) continue;
            if (m.desktop.input(win.webId, WebControls.Verb.MenuOutside) === WebControls.KeyResult.Handled) swallowing = true;
        }
        if (swallowing) swallow(e);
    }, { capture: true });
    for (const type of ["mousedown", "pointerup", "mouseup", "click", "contextmenu"]) {
        window.addEventListener(type, (e) => {
            if (!swallowing) return;
            swallow(e);
            if (type === "click" || type === "contextmenu") swallowing = false;
        }, { capture: true });
    }

    // F10 while the page itself has the focus goes to the front window with a menu bar.
    document.addEventListener("keydown", (e) => {
        if (e.key !== "F10" || e.defaultPrevented) return;
        if (document.activeElement && document.activeElement !== document.body) return;
        const bar = document.querySelector(".window .menubar");
        const desktop = bar && bar.closest(".window").webMenus.desktop;
        const front = desktop && desktop.windows().find((w) => w.webMenus && w.webMenus.bar.children.length && !w.inert);
        if (front && formKey(desktop, front, e)) e.preventDefault();
    });

    // The form's view shows its menus: s.menu, the bar's menus with their items (none for a
    // form without a menu), in the window's place for them (form.js).
    WebControls.menuBar = {
        show(desktop, win, s) {
            if (!s.menu.length && !win.webMenus) return;
            const m = menusOf(desktop, win);
            build(m, s.menu);
            for (const part of [m.bar, m.popups]) {
                part.style.font = s.font;
                part.style.color = s.fontColor;
            }
            apply(m, s.menuState, s.visible, s.activeWindow);
        },
    };
})();
