"use strict";
// Reads the window's main results out to a screen reader through a polite live region, once
// the user's change has settled: not at every key of a number being typed, only after a quiet
// pause, and only what changed since it last spoke. The model gives each window's results as
// they are read out (results in its state: each line, by a key, in the window's reading order,
// with its group), and they are read in that order. The results the program shows once it is
// ready are taken as heard, so start-up says nothing. The model may also say something at once
// (say): why a key changed nothing.
(function () {
    const { Desktop, div } = WebControls;
    const quietMs = 700;
    // The desktop's own flush and readiness, which the announcer follows.
    const { showAll, ready } = Desktop.prototype;

    // The results the windows that show read out now, by window and key.
    function results(desktop) {
        const lines = new Map();
        for (const el of desktop.elements.values()) {
            const s = el.webState;
            if (!s || !s.results || !el.checkVisibility()) continue;
            // A group is the window's own.
            for (const r of s.results) lines.set(el.webId + " " + r.key, { line: r.line, group: r.group && el.webId + " " + r.group });
        }
        return lines;
    }

    const linesOf = (lines) => new Map([...lines].map(([key, r]) => [key, r.line]));

    Object.assign(Desktop.prototype, {
        // Every flush of the model's changes starts the quiet pause again. A drag flushes at
        // every position: each flush only notes its time, and the one timer waits out the rest
        // of the pause when it fires early.
        showAll(states) {
            showAll.call(this, states);
            this.liveRegion();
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

        liveRegion() {
            // Out of sight (desktop.css), but in the accessibility tree.
            if (!this.announcer) {
                this.announcer = div("announcer", { "data-role": "announcer", role: "status", "aria-live": "polite", "aria-atomic": "true" });
                this.root.append(this.announcer);
            }
            return this.announcer;
        },

        ready() {
            ready.call(this);
            this.heard = linesOf(results(this));
        },

        // What changed since the last announcement, and all of any group one of whose lines
        // changed (a result newly shown counts as changed).
        announce() {
            if (this.isEnded || !this.heard) return;
            const now = results(this);
            const changed = [...now].filter(([key, r]) => this.heard.get(key) !== r.line);
            const groups = new Set(changed.map(([, r]) => r.group).filter((group) => group));
            const news = [...now].filter(([key, r]) => this.heard.get(key) !== r.line || groups.has(r.group)).map(([, r]) => r.line);
            this.heard = linesOf(now);
            if (news.length) this.announcer.textContent = news.join(". ");
        },

        // What the model tells a listener at once, beyond the results: why a key changed
        // nothing. The same words again are read again.
        say(text) {
            const region = this.liveRegion();
            if (region.textContent === text) region.textContent = "";
            region.textContent = text;
        },
    });
})();
