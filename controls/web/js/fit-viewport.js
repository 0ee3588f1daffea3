"use strict";
// Any screen: the main window keeps its designed layout at its designed size wherever it fits
// in the viewport. Where it does not (a phone, a landscape phone's height, a page zoomed in so
// far that the window no longer fits), the page switches to its phone layout
// (html[data-layout="phone"], placed by the kinds' phone sheet and the program's own), which
// flows the same controls down one column at a legible size and scrolls vertically. Nothing is
// ever scaled down: the design's smallest text is 11 px already, and a scaled window undid the
// user's zoom. A window that would stand partly outside the viewport at its designed place is
// moved in with the rest of the desktop. Which layout, and how far the desktop moves, is the
// model's (TForm::FitInViewport), in the main window's state; the page tells it the viewport's
// size as it changes. The desktop's size is then what the windows are centred in.
(function () {
    const margin = 8;

    const fields = ["layout", "shiftX", "shiftY", "desktopWidth", "desktopHeight"];

    // s: the main window's state, el its element, each time it shows; only a new layout is
    // written, as each write costs the page.
    WebControls.fitDesktop = function (desktop, el, s, before) {
        if (before && !fields.some((key) => WebControls.changed(s, before, key))) return;
        if (!desktop.viewportWatched) {
            desktop.viewportWatched = true;
            const html = document.documentElement;
            const tell = () => desktop.input(0, WebControls.Verb.Viewport, String(html.clientWidth), String(html.clientHeight));
            window.addEventListener("resize", tell, { signal: desktop.listening.signal });
        }
        // The window the desktop is fitted to stands in the page in the phone layout.
        el.classList.add("main-window");
        const html = document.documentElement;
        if (s.layout === "phone" && html.dataset.layout !== "phone") html.dataset.layout = "phone";
        else if (s.layout !== "phone" && html.dataset.layout) delete html.dataset.layout;
        const style = desktop.root.style;
        if (!s.shiftX && !s.shiftY) {
            style.transform = style.width = style.height = "";
            return;
        }
        // The desktop, shifted, still covers the whole viewport.
        style.transform = "translate(" + s.shiftX + "px, " + s.shiftY + "px)";
        style.width = s.desktopWidth + "px";
        style.height = s.desktopHeight + "px";
    };

    // In the phone layout a field being typed into stays on the screen together with the main
    // results of its window (the model's mainResult), where the screen holds them all: what
    // follows from the typing is seen as it changes. Where they do not fit, the browser keeps
    // the field in view as ever. The screen is what an on-screen keyboard leaves of it.
    function keepResultsInView() {
        const field = document.activeElement;
        if (document.documentElement.dataset.layout !== "phone" || !field || !field.matches("input:not([readonly])")) return;
        const win = field.closest(".window");
        if (!win) return;
        const shown = (el) => el.checkVisibility({ visibilityProperty: true });
        const results = Array.from(win.querySelectorAll("[data-control]")).filter((el) => el.webState && el.webState.mainResult && shown(el));
        if (results.length === 0) return;
        // The field with its step buttons.
        const control = field.closest("[data-control]") || field;
        const boxes = [control, ...results].map((el) => el.getBoundingClientRect());
        const top = Math.min(...boxes.map((b) => b.top));
        const bottom = Math.max(...boxes.map((b) => b.bottom));
        const view = window.visualViewport;
        const viewTop = view ? view.offsetTop : 0;
        const viewHeight = view ? view.height : window.innerHeight;
        if (bottom - top > viewHeight) return;
        const room = Math.min(margin, (viewHeight - (bottom - top)) / 2);
        let by = 0;
        if (top < viewTop + room) by = top - viewTop - room;
        else if (bottom > viewTop + viewHeight - room) by = bottom - (viewTop + viewHeight - room);
        if (by) window.scrollBy(0, by);
    }
    // After the browser's own scroll to the focused field: as the focus comes, and as a finger
    // comes back to the field after scrolling away from it.
    document.addEventListener("focusin", () => requestAnimationFrame(keepResultsInView));
    document.addEventListener("pointerup", (e) => {
        if (e.target === document.activeElement) requestAnimationFrame(keepResultsInView);
    });
    if (window.visualViewport) window.visualViewport.addEventListener("resize", () => requestAnimationFrame(keepResultsInView));
})();
