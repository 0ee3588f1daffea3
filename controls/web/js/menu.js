"use strict";
// A form's main menu: the bar (role menubar) in the window's menu place, with a title (role
// menuitem) per menu, and each menu's items in a popup (role menu) under its title. Which menu
// is open and which item is highlighted is only the page's pointer and focus: the choice of an
// item is reported by the item's place ("1.0") and the model runs it. By mouse: a title opens
// its menu, moving over another title while one is open opens that one, an item is chosen by
// a click. By keyboard: F10 takes the focus to the first title; Left and Right go from menu to
// menu, Down (Enter, Space) opens one, Up and Down move through its items, Enter (Space)
// chooses, Escape closes the menu and then leaves the bar. Choosing gives the focus back to
// where it was first. An item caption "-" is a separator; deeper submenus are not shown.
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
        const m = { win, bar, popups, shown: null, open: -1, returnFocus: null };
        win.webMenus = m;
        wire(desktop, m);
        return m;
    }

    const titles = (m) => Array.from(m.bar.children);
    const popup = (m, index) => m.popups.children[index] || null;
    const entries = (m, index) => Array.from((popup(m, index) || m.popups).querySelectorAll(".menu-item"));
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

    // Opens menu index under its title (-1 closes them all) and focuses its title, or its
    // first or last item.
    function open(m, index, highlight) {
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
        const title = titles(m)[index];
        if (!title) return;
        const items = entries(m, index);
        const target = highlight === "first" ? items[0] : highlight === "last" ? items[items.length - 1] : null;
        (target || title).focus();
    }

    // Takes the focus to the bar, remembering where it was; a menu opens if highlight is given.
    function enter(m, index, highlight) {
        if (!inside(m, document.activeElement)) m.returnFocus = document.activeElement;
        m.bar.classList.add("active");
        open(m, highlight ? index : -1, highlight);
        if (!highlight && titles(m)[index]) titles(m)[index].focus();
    }

    // Closes the menus and leaves the bar; the focus goes back to where it was if asked.
    function leave(m, giveBack) {
        const back = m.returnFocus;
        m.returnFocus = null;
        open(m, -1);
        m.bar.classList.remove("active");
        if (giveBack && back && back.isConnected && back !== document.body) back.focus();
        else if (inside(m, document.activeElement)) document.activeElement.blur();
    }

    function choose(desktop, m, entry) {
        leave(m, true);
        desktop.input(m.win.webId, WebControls.Verb.Menu, entry.dataset.path);
    }

    function keydown(desktop, m, e) {
        const all = titles(m);
        const own = e.target.closest("[data-index]");
        if (!own || !all.length) return;
        const index = Number(own.dataset.index);
        const entry = e.target.closest(".menu-item");
        const isOpen = m.open === index;
        let handled = true;
        switch (e.key) {
        case "ArrowLeft":
        case "ArrowRight": {
            const next = (index + (e.key === "ArrowLeft" ? -1 : 1) + all.length) % all.length;
            if (isOpen) open(m, next, "first");
            else all[next].focus();
            break;
        }
        case "ArrowDown":
        case "ArrowUp": {
            const down = e.key === "ArrowDown";
            const items = entries(m, index);
            const at = items.indexOf(entry);
            if (!isOpen || at < 0) open(m, index, down ? "first" : "last");
            else items[(at + (down ? 1 : -1) + items.length) % items.length].focus();
            break;
        }
        case "Home":
        case "End":
            if (isOpen) open(m, index, e.key === "Home" ? "first" : "last");
            break;
        case "Enter":
        case " ":
            if (entry) choose(desktop, m, entry);
            else open(m, index, "first");
            break;
        case "Escape":
            if (isOpen) {
                open(m, -1);
                all[index].focus();
            } else {
                leave(m, true);
            }
            break;
        case "F10":
        case "Tab":
            leave(m, true);
            break;
        default:
            handled = false;
        }
        if (handled) {
            e.preventDefault();
            e.stopPropagation();
        }
    }

    function wire(desktop, m) {
        m.bar.addEventListener("mousedown", (e) => {
            const title = e.target.closest(".menu-title");
            if (e.button !== 0 || !title) return;
            e.preventDefault();
            const index = Number(title.dataset.index);
            if (m.open === index) leave(m, true);
            else enter(m, index, "none");
        });
        // A click with no button behind it (an assistive technology pressing a title) opens the
        // menu at its first item, as the keyboard does; a mouse click was handled on its way down.
        m.bar.addEventListener("click", (e) => {
            const title = e.target.closest(".menu-title");
            if (title && e.detail === 0 && m.open !== Number(title.dataset.index)) enter(m, Number(title.dataset.index), "first");
        });
        m.bar.addEventListener("mouseover", (e) => {
            const title = e.target.closest(".menu-title");
            if (m.open >= 0 && title && Number(title.dataset.index) !== m.open) open(m, Number(title.dataset.index));
        });
        m.popups.addEventListener("mousedown", (e) => e.preventDefault());
        m.popups.addEventListener("mouseover", (e) => {
            const entry = e.target.closest(".menu-item");
            if (entry) entry.focus();
        });
        m.popups.addEventListener("click", (e) => {
            const entry = e.target.closest(".menu-item");
            if (entry && e.button === 0) choose(desktop, m, entry);
        });
        for (const part of [m.bar, m.popups]) {
            part.addEventListener("keydown", (e) => keydown(desktop, m, e));
            // The focus going anywhere else (a click outside, another window) closes the menus.
            part.addEventListener("focusout", (e) => {
                if (inside(m, e.relatedTarget)) return;
                m.returnFocus = null;
                open(m, -1);
                m.bar.classList.remove("active");
            });
            part.addEventListener("contextmenu", (e) => e.preventDefault());
        }
        // F10 anywhere in the window takes the focus to its menu bar.
        m.win.addEventListener("keydown", (e) => {
            if (e.key !== "F10" || e.altKey || e.ctrlKey || e.metaKey || e.defaultPrevented) return;
            if (!titles(m).length || m.win.inert) return;
            e.preventDefault();
            enter(m, 0);
        });
    }

    // F10 while the page itself has the focus goes to the front window's menu bar.
    document.addEventListener("keydown", (e) => {
        if (e.key !== "F10" || e.defaultPrevented) return;
        if (document.activeElement && document.activeElement !== document.body) return;
        const shown = Array.from(document.querySelectorAll(".window"))
            .filter((w) => w.style.display !== "none" && w.webMenus && w.webMenus.bar.children.length && !w.inert)
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex));
        if (!shown.length) return;
        e.preventDefault();
        enter(shown[0].webMenus, 0);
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
            if (!s.visible) leave(m, false);
        },
    };
})();
