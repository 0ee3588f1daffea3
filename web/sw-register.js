// Installs the site's service worker once the page has shown its program and is idle, so that
// fetching the whole site for the offline copy, both programs with it, never competes with the
// program's start. A page with no program (the index) installs it once it has loaded. A page
// opened from a file, or in a browser without workers, runs as before.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
    const register = () => navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker:", error));
    // After the next frame is drawn, when nothing else is waiting.
    const whenIdle = () => requestAnimationFrame(() => {
        if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
        else setTimeout(register, 0);
    });
    window.addEventListener("load", () => {
        const html = document.documentElement;
        const shown = () => html.dataset.ready === "1" || html.dataset.ended === "1";
        if (!window.WebControls || shown()) return whenIdle();
        const observer = new MutationObserver(() => {
            if (!shown()) return;
            observer.disconnect();
            whenIdle();
        });
        observer.observe(html, { attributes: true, attributeFilter: ["data-ready", "data-ended"] });
    });
}
