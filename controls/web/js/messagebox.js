"use strict";
// The message box the program shows an error in: modal over the whole page, with the front
// window's caption, and the focus back where it was once it is closed.
(function () {
    const { make, div } = WebControls;

    Object.assign(WebControls.Desktop.prototype, {
        // One message box at a time: an error while one is open is logged, as on the desktop.
        showError(message) {
            if (this.errorBox) {
                console.warn(message);
                return;
            }
            const previous = document.activeElement;
            const top = this.topWindow();
            const overlay = div("message-overlay");
            const box = div("message-box window", {
                "data-role": "message-box", role: "alertdialog", "aria-modal": "true", "aria-labelledby": "message-text",
            });
            const caption = div("caption");
            caption.appendChild(div("title", {}, top ? top.webState.caption : document.title));
            const body = div("message-body");
            const icon = div("message-icon", { "aria-hidden": "true" }, "\u2716");
            body.append(icon, div("message-text", { id: "message-text" }, message));
            const ok = make("button", "message-ok", {}, "OK");
            const close = () => {
                overlay.remove();
                this.errorBox = null;
                if (previous && previous.isConnected) previous.focus();
            };
            ok.addEventListener("click", close);
            box.addEventListener("keydown", (e) => {
                if (e.key === "Escape" || e.key === "Enter") {
                    e.preventDefault();
                    close();
                } else if (e.key === "Tab") {
                    e.preventDefault();
                }
            });
            box.append(caption, body, ok);
            overlay.appendChild(box);
            document.body.appendChild(overlay);
            this.errorBox = overlay;
            ok.focus();
        },
    });
})();
