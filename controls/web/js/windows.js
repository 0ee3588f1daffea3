"use strict";
// The desktop's window stack: the windows shown, front first, the modality a modal one puts on
// the others, and the reach of their caption bars.
(function () {
    // How much of a window's caption bar stays on the desktop, across.
    const reach = 40;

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

        // The place nearest to (left, top) at which a window's caption bar stays in reach on
        // the desktop, to be taken and dragged back: all of its height, and at least `reach`
        // pixels of its width.
        placeInReach(el, left, top) {
            const s = el.webState;
            const area = this.root;
            return {
                left: Math.min(Math.max(left, reach - el.offsetWidth), area.clientWidth - reach),
                top: Math.max(0, Math.min(top, area.clientHeight - (s ? s.title + s.frame : 0))),
            };
        },

        // Every time the desktop changes its size (the page resized, its layout changed), the
        // windows shown are kept in reach; once, however often it is called.
        watchReach() {
            if (this.reachWatch || typeof ResizeObserver !== "function") return;
            this.reachWatch = new ResizeObserver(() => this.keepInReach());
            this.reachWatch.observe(this.root);
            this.listening.signal.addEventListener("abort", () => this.reachWatch.disconnect());
        },

        // A window at a place out of reach (a page made smaller since it was put there) is moved
        // back into reach, by the model, as a drag would: the given one, or else every one shown.
        // A centred window is in reach already, and the phone layout places the windows itself.
        keepInReach(only) {
            if (document.documentElement.dataset.layout === "phone") return;
            for (const w of only ? [only] : this.windows()) {
                const s = w.webState;
                if (!s || w.style.display === "none" || (s.position !== "designed" && !w.webMoved)) continue;
                const at = this.placeInReach(w, s.left, s.top);
                if (at.left !== s.left || at.top !== s.top) this.input(w.webId, WebControls.Verb.Move, String(at.left), String(at.top));
            }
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
