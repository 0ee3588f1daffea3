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
})();
