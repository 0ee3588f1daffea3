"use strict";
// Reads the window's main results out to a screen reader through a polite live region, once
// the user's change has settled: not at every key of a number being typed, only after a quiet
// pause, and only what changed since it last spoke. The model says which controls are main
// results (mainResult in their state); each is read by its name and its text. The results the
// program shows once it is ready are taken as heard, so start-up says nothing.
(function () {
    const { Desktop, div } = WebControls;
    const quietMs = 700;
    // The desktop's own flush and readiness, which the announcer follows.
    const { showAll, ready } = Desktop.prototype;

    // The main results shown now, in the order the eye reads them, top to bottom and left to
    // right: each control's line, "name: text".
    function results(desktop) {
        const shown = [];
        for (const el of desktop.elements.values()) {
            const s = el.webState;
            if (!s || !s.mainResult || !el.checkVisibility()) continue;
            const value = String(s.text ?? s.caption ?? "").trim();
            const name = (s.label || "").trim();
            const box = el.getBoundingClientRect();
            shown.push({ id: el.webId, line: name ? name + ": " + value : value, top: Math.round(box.top), left: box.left });
        }
        shown.sort((a, b) => a.top - b.top || a.left - b.left);
        return new Map(shown.map((r) => [r.id, r.line]));
    }

    // Out of sight, but in the accessibility tree.
    function liveRegion() {
        const region = div("announcer");
        region.dataset.role = "announcer";
        region.setAttribute("role", "status");
        region.setAttribute("aria-live", "polite");
        region.setAttribute("aria-atomic", "true");
        Object.assign(region.style, {
            position: "absolute", width: "1px", height: "1px", overflow: "hidden",
            clipPath: "inset(50%)", whiteSpace: "nowrap", left: "0", top: "0",
        });
        return region;
    }

    Object.assign(Desktop.prototype, {
        // Every flush of the model's changes starts the quiet pause again. A drag flushes at
        // every position: each flush only notes its time, and the one timer waits out the rest
        // of the pause when it fires early.
        showAll(states) {
            showAll.call(this, states);
            if (!this.announcer) {
                this.announcer = liveRegion();
                this.root.append(this.announcer);
            }
            this.changedAt = performance.now();
            if (!this.announceTimer) this.announceTimer = setTimeout(() => this.quiet(), quietMs);
        },

        quiet() {
            const rest = this.changedAt + quietMs - performance.now();
            if (rest > 0) {
                this.announceTimer = setTimeout(() => this.quiet(), rest);
                return;
            }
            this.announceTimer = 0;
            this.announce();
        },

        ready() {
            ready.call(this);
            this.heard = results(this);
        },

        announce() {
            if (this.isEnded || !this.heard) return;
            const now = results(this);
            const news = [...now].filter(([id, line]) => this.heard.get(id) !== line).map(([, line]) => line);
            this.heard = now;
            if (news.length) this.announcer.textContent = news.join(". ");
        },
    });
})();
