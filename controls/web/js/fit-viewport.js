"use strict";
// Any screen: the main window keeps its designed layout at its designed size wherever it fits
// in the viewport. Where it does not (a phone, a landscape phone's height, a page zoomed in so
// far that the window no longer fits), the page switches to its phone layout
// (html[data-layout="phone"], placed by the kinds' phone sheet and the program's own), which
// flows the same controls down one column at a legible size and scrolls vertically. Nothing is
// ever scaled down: the design's smallest text is 11 px already, and a scaled window undid the
// user's zoom. A window that would stand partly outside the viewport at its designed place is
// moved in with the rest of the desktop. The binding's windows call WebControls.fitDesktop when
// the main window shows; the desktop's size is then what the windows are centred in.
(function () {
    const margin = 8;
    let fitted = null; // { root, box }: the desktop and the main window it is fitted to

    // The shift along one axis that keeps [start, end) inside the viewport, start first.
    function shift(start, end, viewport) {
        let t = 0;
        if (end > viewport - margin) t = viewport - margin - end;
        if (start + t < margin) t = margin - start;
        return Math.min(0, t);
    }

    // Whether the main window fits the viewport at its own size, with a margin round it.
    function fits(box, vw, vh) {
        return box.width <= vw - 2 * margin && box.height <= vh - 2 * margin;
    }

    function setLayout(phone) {
        const html = document.documentElement;
        if (phone && html.dataset.layout !== "phone") html.dataset.layout = "phone";
        else if (!phone && html.dataset.layout) delete html.dataset.layout;
    }

    function apply(root, box) {
        const vw = document.documentElement.clientWidth;
        const vh = document.documentElement.clientHeight;
        const phone = !fits(box, vw, vh);
        setLayout(phone);
        const tx = box.designed && !phone ? shift(box.left, box.left + box.width, vw) : 0;
        const ty = box.designed && !phone ? shift(box.top, box.top + box.height, vh) : 0;
        const style = root.style;
        if (tx === 0 && ty === 0) {
            style.transform = style.width = style.height = "";
            return;
        }
        // The desktop, shifted, still covers the whole viewport.
        style.transform = "translate(" + tx + "px, " + ty + "px)";
        style.width = vw - tx + "px";
        style.height = vh - ty + "px";
    }

    // s: the main window's state. The desktop is fitted to the main window's designed place and
    // size as it first shows; a window the user moves or sizes afterwards does not change the
    // layout under the pointer, and a program started again is fitted as before.
    WebControls.fitDesktop = function (root, s) {
        if (fitted && fitted.root === root) return;
        const box = {
            left: s.left,
            top: s.top,
            width: Math.max(1, s.width),
            height: Math.max(1, s.height),
            designed: s.position === "designed",
        };
        fitted = { root, box };
        // The window the desktop is fitted to stands in the page in the phone layout.
        const main = Array.from(root.querySelectorAll(":scope > .window")).find((w) => w.webState === s);
        if (main) main.classList.add("main-window");
        apply(root, box);
    };

    // Registered before any window's own resize handler, which centres in the fitted desktop.
    window.addEventListener("resize", () => {
        if (fitted && fitted.root.isConnected) apply(fitted.root, fitted.box);
    });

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
