// Keeps the whole site, so that after one visit both calculators open with no network at all.
// The build writes the site's version and its list of files in place of the two markers below:
// a new build is a new worker with a cache of its own, and the old cache goes once it is active.
const VERSION = "@SITE_VERSION@";
const FILES = [@SITE_FILES@];

// Several copies of the site may share an origin in different folders; each keeps to its own.
const PREFIX = "subnet-calculator " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;

self.addEventListener("install", (event) => {
    // Checked with the server, so the cache holds this build's files and no older ones; a file the
    // page has just loaded then comes as "not modified" instead of a second time.
    const requests = FILES.map((file) => new Request(file, { cache: "no-cache" }));
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(requests))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys
            .filter((key) => key.startsWith(PREFIX) && key !== CACHE)
            .map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

// The site's files from the cache, anything else from the network as usual. The site's folder
// itself is its index page, whatever the server would have answered.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    const url = new URL(event.request.url);
    const key = url.href === self.registration.scope ? "index.html" : event.request;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(key, { ignoreSearch: true }))
        .then((hit) => hit || fetch(event.request)));
});
