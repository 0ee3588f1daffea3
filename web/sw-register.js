// Installs the site's service worker once the page has loaded, so that it never delays the
// program's start. A page opened from a file, or in a browser without workers, runs as before.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", () => {
        navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker:", error));
    });
}
