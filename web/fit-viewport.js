"use strict";
// Any screen: on a viewport narrower or lower than a program's main window, the whole desktop
// (every window of the program) scales down to fit, so each window keeps its designed layout
// exactly, with no reflow; its text stays real text, sharp at any zoom or pixel density. A
// window that would stand partly outside the viewport at its designed place is moved in with
// the rest of the desktop. The binding's windows call WebControls.fitDesktop when the main
// window shows; the desktop's size is then what the windows are centred in.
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

    function apply(root, box) {
        const vw = document.documentElement.clientWidth;
        const vh = document.documentElement.clientHeight;
        const scale = Math.min(1, (vw - 2 * margin) / box.width, (vh - 2 * margin) / box.height);
        const s = scale > 0 ? scale : 1;
        const tx = box.designed ? shift(box.left * s, (box.left + box.width) * s, vw) : 0;
        const ty = box.designed ? shift(box.top * s, (box.top + box.height) * s, vh) : 0;
        const style = root.style;
        if (s === 1 && tx === 0 && ty === 0) {
            style.transform = style.transformOrigin = style.width = style.height = "";
            return;
        }
        // The desktop, scaled and shifted, still covers the whole viewport.
        style.transformOrigin = "0 0";
        style.transform = "translate(" + tx + "px, " + ty + "px) scale(" + s + ")";
        style.width = (vw - tx) / s + "px";
        style.height = (vh - ty) / s + "px";
    }

    // s: the main window's state. The desktop is fitted to the main window's designed place and
    // size as it first shows; a window the user moves or sizes afterwards does not rescale the
    // desktop under the pointer, and a program started again is fitted as before.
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
        apply(root, box);
    };

    // Registered before any window's own resize handler, which centres in the fitted desktop.
    window.addEventListener("resize", () => {
        if (fitted && fitted.root.isConnected) apply(fitted.root, fitted.box);
    });
})();
