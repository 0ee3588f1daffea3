"use strict";
// The page's address kept to the link of what the program shows, and followed when the user
// changes it (WebLink.h). The program gives the link whenever it changes (showLink); the
// address's fragment is then replaced, which adds nothing to the history and fires no event. A
// fragment the user gives (pasted into the address, or Back and Forward: hashchange and
// popstate, one or both) goes to the program as its own input, view 0, and the program then
// gives the link of what it shows, for the address at once. A fragment the address holds
// already (one the page wrote, or the second event of one change) is not given again.
(function () {
    // Browsers refuse history calls that come too fast, and a drag changes the link at every
    // step: written at most every 200 ms.
    const interval = 200;
    const fragment = () => location.hash.slice(1);

    class AddressLink {
        constructor(desktop, given) {
            this.desktop = desktop;
            // The link of what the program shows, none until start-up has shown it.
            this.link = null;
            // What the address holds, as the page wrote it or the user gave it.
            this.address = given.replace(/^#/, "");
            this.timer = 0;
            this.writtenAt = -interval;
            const follow = () => this.follow();
            const options = { signal: desktop.listening.signal };
            addEventListener("hashchange", follow, options);
            addEventListener("popstate", follow, options);
        }

        show(link, now) {
            const first = this.link === null;
            this.link = link;
            if (now) return this.write();
            // Start-up's: the address keeps the link as it was given, unless the user changed
            // it while the program loaded.
            if (first) {
                if (fragment() !== this.address) this.follow();
                return;
            }
            if (!this.timer) this.timer = setTimeout(() => this.write(), Math.max(0, this.writtenAt + interval - performance.now()));
        }

        write() {
            clearTimeout(this.timer);
            this.timer = 0;
            if (this.link === null || this.link === this.address) return;
            // A refused call is left out: the next change writes the address again.
            try {
                history.replaceState(history.state, "", "#" + this.link);
                this.address = this.link;
                this.writtenAt = performance.now();
            } catch (e) {
                console.warn(e);
            }
        }

        follow() {
            const at = fragment();
            if (at === this.address || this.desktop.isEnded) return;
            this.address = at;
            // A write still to come would put back the link of what showed before.
            clearTimeout(this.timer);
            this.timer = 0;
            this.desktop.input(0, WebControls.Verb.Link, at);
        }
    }

    Object.assign(WebControls.Desktop.prototype, {
        keepLink(given) {
            this.addressLink = new AddressLink(this, given);
        },
        showLink(link, now) {
            if (this.addressLink) this.addressLink.show(link, now);
        },
    });
})();
