"use strict";
// A form as a window on the desktop: the frame, the caption bar (icon, title, close box) and
// the client area, absolutely placed. Designed windows stand at their place; centred ones at
// the centre of the desktop, also when the page is resized. A window that shows goes to the
// front and its active control (or else its first) takes the focus; a modal one makes every
// other window inert until it hides, and the focus then goes back where it was. A window goes
// to the front too when it is clicked anywhere, its caption bar included, and when the focus
// goes into it by any way, as the desktop's windows do; the model hears which window that is.
// The window the model turns to (F6 and Ctrl+F6) comes to the front with the focus. A window is
// moved by its caption bar, or from the keyboard as the model says (Alt+F7, keys.js).
(function () {
    const { kinds, Desktop, make, div, attr, text, svg, Verb, KeyResult } = WebControls;

    // In the desktop's own pixels, which a page fitted to a small screen scales (fitDesktop),
    // to whole pixels. The style sheet does the arithmetic, so that showing a window never has
    // the page laid out to read the desktop's size, and the window stays centred as the page
    // is resized.
    function centre(el, s) {
        el.style.left = "max(0px, round((100% - " + s.width + "px) / 2, 1px))";
        el.style.top = "max(0px, round((100% - " + s.height + "px) / 2, 1px))";
    }

    // What can take the focus in a window, Tab stops or not.
    const focusable = "input, button, [tabindex]";

    // What takes the focus for a control's element: itself, or its first Tab stop (a spin
    // edit's field, a notebook's chosen tab, a radio group's stop).
    function focusTarget(el) {
        if (el.matches(focusable) && el.tabIndex >= 0) return el;
        return Array.from(el.querySelectorAll(focusable)).find((e) => e.tabIndex >= 0) || null;
    }

    // The model has moved the focus within a window that has it: the page follows, after this
    // event, once the controls show their state.
    function followFocus(desktop, el, s) {
        // While the menu bar has the keyboard, the focus is the bar's (menu.js).
        if (!s.active || !el.contains(document.activeElement) || (s.menuState && s.menuState.active)) return;
        queueMicrotask(() => {
            const active = desktop.element(el.webState.active);
            const at = document.activeElement;
            // The menus are no control: a menu opened by a press on a window behind keeps the focus.
            if (!active || !el.contains(at) || at.closest("[data-control]") === active || at.closest(".menubar, .menu-popups")) return;
            focusInto(desktop, el);
        });
    }

    function takesFocus(target) {
        return target.closest(focusable) !== null;
    }

    // The focus goes into the window: to its active control, which the model keeps (the one
    // that had the focus last, or else the designed one, or else the first Tab stop).
    function focusInto(desktop, el) {
        const active = el.webState ? desktop.element(el.webState.active) : null;
        const target = active && focusTarget(active);
        if (target) target.focus();
    }

    // The model has turned to this window (the keyboard's way between windows): the focus goes
    // into it, after this event.
    function showActive(desktop, el, s, before) {
        if (!s.activeWindow || (before && before.activeWindow)) return;
        queueMicrotask(() => {
            if (el.style.display !== "none" && !el.contains(document.activeElement)) focusInto(desktop, el);
        });
    }

    // Tab from nowhere (the page itself has the focus, see desktop.js) brings it into the window.
    Desktop.prototype.focusInto = function (el) {
        focusInto(this, el);
    };

    kinds.form = {
        placesItself: true,
        create(desktop, id, name) {
            const el = div("window");
            el.dataset.form = name;
            el.style.display = "none";
            const caption = div("caption");
            const icon = div("icon", { "aria-hidden": "true" });
            const title = div("title", { id: "title-" + id });
            const close = make("button", "close-box", { tabindex: -1, "aria-label": desktop.text("Close") }, "\u2715");
            close.addEventListener("click", () => desktop.input(el.webId, Verb.Close));
            caption.append(icon, title, close);
            // Where a form's menu bar goes, between the caption and the client area.
            const menuBar = div("menu-bar");
            const client = div("client");
            el.append(caption, menuBar, client);
            el.container = client;
            el.menuContainer = menuBar;
            el.parts = { caption, icon, title, close, menuBar, client };
            dragByCaption(desktop, el, caption);
            el.parts.grip = sizeByCorner(desktop, el);
            el.setAttribute("aria-labelledby", title.id);
            // A control's keys are the model's (keys.js), Enter and Escape included, and so are
            // the keys of a move. Tab where no control has the focus (the close box) is the
            // window's: the model moves the focus on from its active control, round the window,
            // where the page's own order would leave it for the page and the browser.
            el.addEventListener("keydown", (e) => {
                if (e.key !== "Tab" || e.defaultPrevented) return;
                if (desktop.input(el.webId, Verb.Key, WebControls.strokeOf(e), "") !== KeyResult.Handled) return;
                e.preventDefault();
                focusInto(desktop, el);
            });
            // A press anywhere, or the page losing the focus, leaves the keyboard's move.
            const endMove = () => el.webState && el.webState.moving && desktop.input(el.webId, Verb.MoveEnd);
            window.addEventListener("pointerdown", endMove, { capture: true, signal: desktop.listening.signal });
            window.addEventListener("blur", endMove, { signal: desktop.listening.signal });
            // The pointer, not the mouse: dragging the caption bar refuses the mouse events. A
            // press where no control takes the focus leaves it where it is, as a desktop's
            // labels and window backgrounds do, or brings it into this window from another.
            el.addEventListener("pointerdown", (e) => {
                if (!takesFocus(e.target) && !el.contains(document.activeElement)) focusInto(desktop, el);
            });
            el.addEventListener("mousedown", (e) => {
                if (!takesFocus(e.target)) e.preventDefault();
            });
            el.addEventListener("focusin", () => {
                if (el.webState && !el.webState.activeWindow && !el.webHandingBack) desktop.input(el.webId, Verb.Activate);
            });
            desktop.watchReach();
            return el;
        },
        show(desktop, el, s, before) {
            const p = el.parts;
            const wasShown = el.style.display !== "none";
            el.style.width = s.width + "px";
            el.style.height = s.height + "px";
            el.style.setProperty("--frame", s.frame + "px");
            el.style.setProperty("--title", s.title + "px");
            p.menuBar.style.left = s.frame + "px";
            p.menuBar.style.top = s.title + "px";
            p.menuBar.style.width = s.clientWidth + "px";
            p.menuBar.style.height = s.menuBar + "px";
            p.menuBar.style.display = s.menuBar ? "" : "none";
            if (WebControls.menuBar) WebControls.menuBar.show(desktop, el, s);
            p.client.style.left = s.frame + "px";
            p.client.style.top = s.title + s.menuBar + "px";
            p.client.style.width = s.clientWidth + "px";
            p.client.style.height = s.clientHeight + "px";
            p.client.style.backgroundColor = s.color;
            p.client.style.font = s.font;
            p.client.style.color = s.fontColor;
            text(p.title, s.caption);
            svg(p.icon, s.icon);
            p.close.style.display = s.closeBox ? "" : "none";
            p.grip.style.display = s.border === "sizeable" ? "" : "none";
            attr(el, "role", s.border === "dialog" ? "dialog" : "region");
            attr(el, "aria-modal", s.modal && s.visible ? "true" : null);
            el.classList.toggle("dialog", s.border === "dialog");
            // The page's title is the page's own (its <title>), which tells the two programs
            // apart; the main window gives the page its icon.
            if (s.main) setIcon(s.icon);
            el.classList.toggle("moving", s.moving);
            // The window the model turned to last stands in front.
            el.style.zIndex = s.front;
            if (!s.visible) {
                el.style.display = "none";
                if (wasShown) {
                    desktop.updateModality();
                    // Back into the window it came from, where the focus has gone since (its last
                    // focus), not to the element it left then.
                    const back = el.webReturnFocus;
                    const from = back && back.isConnected ? back.closest(".window") : null;
                    if (from && from !== el && from.style.display !== "none") focusInto(desktop, from);
                    else if (back && back.isConnected) back.focus();
                    el.webReturnFocus = null;
                }
                return;
            }
            if (s.main && WebControls.fitDesktop) WebControls.fitDesktop(desktop, el, s, before);
            if (s.placed) {
                el.style.left = s.left + "px";
                el.style.top = s.top + "px";
            } else if (!wasShown) {
                centre(el, s);
            }
            // A move from the keyboard starts where the page centred the window.
            if (s.moving && !(before && before.moving)) queueMicrotask(() => placeToMove(desktop, el));
            if (wasShown) {
                showActive(desktop, el, s, before);
                return followFocus(desktop, el, s);
            }
            el.webReturnFocus = document.activeElement !== document.body ? document.activeElement : null;
            el.style.display = "";
            desktop.updateModality();
            // After this event, when the controls of the window show their state too: focusing
            // lays out the page, which would lay it out half built.
            queueMicrotask(() => {
                if (el.style.display !== "none") focusInto(desktop, el);
            });
        },
    };

    // Dragging the caption moves the window: each new place goes to the model, and the window
    // shows the place the model then holds, in reach. A centred window stays where it was put
    // until it hides; shown again, it is centred again, as on the desktop.
    function dragByCaption(desktop, el, caption) {
        drag(el, caption, (e) => !e.target.closest("button") && placeToMove(desktop, el), (left, top) =>
            desktop.input(el.webId, Verb.Move, String(left), String(top)));
    }

    // Where a move starts: the window's place, which the model is told first if the page
    // centred the window, as the model does not know that place.
    function placeToMove(desktop, el) {
        const place = [el.offsetLeft, el.offsetTop];
        if (el.webState && !el.webState.placed) desktop.input(el.webId, Verb.Place, String(place[0]), String(place[1]));
        return place;
    }

    // A sizeable window is sized by its bottom right corner: each new size goes to the model,
    // and the window shows the size the model then holds; shown again, it keeps it.
    function sizeByCorner(desktop, el) {
        const grip = div("size-grip", { "aria-hidden": "true" });
        el.appendChild(grip);
        drag(el, grip, () => el.webState && [el.webState.width, el.webState.height], (width, height) => {
            const s = el.webState;
            // How small the window may go is the model's to say.
            if (s && (width !== s.width || height !== s.height)) desktop.input(el.webId, Verb.Size, String(width), String(height));
        });
        return grip;
    }

    // A drag of the part with the main button: from(event) says where it starts, [x, y] in the
    // desktop's pixels (nothing: no drag), and to(x, y) takes that start moved as far as the
    // pointer has gone since.
    function drag(el, part, from, to) {
        let start = null;
        part.addEventListener("pointerdown", (e) => {
            const at = e.button === 0 && from(e);
            if (!at) return;
            e.preventDefault();
            // The pointer moves in the page's pixels, the window in the desktop's, which may be scaled.
            const scale = el.getBoundingClientRect().width / el.offsetWidth || 1;
            start = { x: e.clientX, y: e.clientY, scale, at };
            part.setPointerCapture(e.pointerId);
        });
        part.addEventListener("pointermove", (e) => {
            if (!start) return;
            const [x, y] = start.at;
            to(x + Math.round((e.clientX - start.x) / start.scale), y + Math.round((e.clientY - start.y) / start.scale));
        });
        const end = () => (start = null);
        part.addEventListener("pointerup", end);
        part.addEventListener("pointercancel", end);
    }

    // The main window's icon is the page's too, given once the page is idle: the browser lays an
    // SVG icon out in a document of its own, which would otherwise come before the first frame.
    let iconAsked = null;
    function setIcon(markup) {
        if (!markup || markup === iconAsked) return;
        iconAsked = markup;
        const idle = window.requestIdleCallback || ((then) => setTimeout(then, 0));
        idle(() => showIcon(markup));
    }

    function showIcon(markup) {
        let link = document.querySelector("link[rel='icon']");
        if (!link) {
            link = document.createElement("link");
            link.rel = "icon";
            document.head.appendChild(link);
        }
        const href = "data:image/svg+xml," + encodeURIComponent(markup);
        if (link.href !== href) link.href = href;
    }
})();
