"use strict";
// The desktop's window stack: the windows shown, front first, the modality a modal one puts on
// the others, and the desktop's size, which the model keeps their caption bars in reach of.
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

        // The model keeps the windows in reach of the desktop (the page resized, its layout
        // changed): it hears of each new size, none in the phone layout, which places the
        // windows itself; once, however often it is called.
        watchReach() {
            if (this.reachWatch || typeof ResizeObserver !== "function") return;
            this.reachWatch = new ResizeObserver(() => {
                const phone = document.documentElement.dataset.layout === "phone";
                const size = phone ? ["", ""] : [String(this.root.clientWidth), String(this.root.clientHeight)];
                this.input(0, WebControls.Verb.Desktop, ...size);
            });
            this.reachWatch.observe(this.root);
            this.listening.signal.addEventListener("abort", () => this.reachWatch.disconnect());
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
