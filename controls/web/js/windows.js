"use strict";
// The desktop's window stack: the windows shown, front first, and the modality a modal one
// puts on the others.
(function () {
    Object.assign(WebControls.Desktop.prototype, {
        // The windows shown, front first.
        windows() {
            return Array.from(this.root.querySelectorAll(":scope > .window"))
                .filter((w) => w.style.display !== "none")
                .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex));
        },

        topWindow() {
            return this.windows()[0] || null;
        },

        // While a modal window shows, every other window is inert: no clicks, no focus, nothing
        // for assistive technology.
        updateModality() {
            const modal = this.windows().find((w) => w.webState && w.webState.modal);
            this.root.querySelectorAll(":scope > .window").forEach((w) => {
                w.inert = !!modal && w !== modal;
            });
        },
    });
})();
