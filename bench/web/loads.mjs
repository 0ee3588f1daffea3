// Loads of a page to its first frame, cold and warm, and the bytes a first visit transfers.
//
// Cold: a browser context of its own, so nothing is cached and no service worker answers.
// Warm: the same page again in that context, once the first visit is done and the site's
// service worker (where the page has one) has kept its offline copy: what a returning user
// gets. The server lets the browser cache every file, so that the bare page's warm visit comes
// from the cache as the programs' come from their worker's copy.
import { readFile } from 'node:fs/promises';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const cacheable = { 'Cache-Control': 'max-age=3600' };

// From the start of navigation to the first frame after the page is ready: the frame's
// animation callback, then a message that runs once that frame has been painted.
function markFirstFrame() {
    const observer = new MutationObserver(() => {
        if (document.documentElement?.dataset.ready !== '1') return;
        observer.disconnect();
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => (window.__firstFrame = performance.now());
            channel.port2.postMessage(0);
        });
    });
    // The document may have no root element yet: watch the whole of it.
    observer.observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

async function toFirstFrame(page, url) {
    await page.goto(url);
    const handle = await page.waitForFunction(() => window.__firstFrame, { timeout: 30000 });
    return handle.jsonValue();
}

// Where the time to the first frame went, from the phases a program's page marks on its
// timeline (start.js): until the program runs (its module instantiated and the fonts loaded),
// the program's start up to its windows built and shown, and from there to the frame painted.
// Null for a page with no program.
async function phases(page, frame) {
    const marks = await page.evaluate(() =>
        Object.fromEntries(['module instantiated', 'fonts loaded', 'program ready'].map((n) => [n, performance.getEntriesByName(n)[0]?.startTime])));
    if (Object.values(marks).some((t) => t === undefined)) return null;
    const runs = Math.max(marks['module instantiated'], marks['fonts loaded']);
    return { untilRun: runs, start: marks['program ready'] - runs, toFrame: frame - marks['program ready'] };
}

// Until the page's service worker, if it registers one, is active with its copy of the site.
async function offlineCopyKept(page) {
    await page.evaluate(async () => {
        if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
        const registration = await navigator.serviceWorker.ready;
        const worker = registration.active;
        if (worker.state !== 'activated')
            await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
    });
}

// One cold and one warm load of url: their times to the first frame in ms, the paths the cold
// one asked for up to that frame, and the phases of the cold one (null for the bare page).
export async function coldAndWarm(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const requested = [];
        page.on('request', (request) => requested.push(new URL(request.url()).pathname));
        await page.evaluateOnNewDocument(markFirstFrame);
        const cold = await toFirstFrame(page, url);
        const coldPhases = await phases(page, cold);
        const beforeFrame = new Set(requested);
        await offlineCopyKept(page);
        const warm = await toFirstFrame(page, url);
        return { cold, warm, requested: beforeFrame, phases: coldPhases };
    } finally {
        await context.close();
    }
}

// The files a server sent for paths, each once, raw and as a static server would send them
// compressed: gzip at level 9, brotli at quality 11.
const compressed = new Map();
export async function sizes(files) {
    const total = { files: files.length, raw: 0, gzip: 0, brotli: 0 };
    for (const file of files) {
        if (!compressed.has(file)) {
            const body = await readFile(file);
            compressed.set(file, {
                raw: body.length,
                gzip: gzipSync(body, { level: 9 }).length,
                brotli: brotliCompressSync(body, {
                    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
                }).length,
            });
        }
        const c = compressed.get(file);
        total.raw += c.raw;
        total.gzip += c.gzip;
        total.brotli += c.brotli;
    }
    return total;
}
