// subnet.html in headless Chromium: a keystroke that changes the class, from the key event to
// every widget updated, against the same keystroke in the headless model compiled natively; the
// page's load to its first frame against a bare page with the same fonts and one line of text;
// and the bytes a first visit transfers, compressed as a server would send them. Measured, never
// asserted: each figure is printed against its goal.
// Usage: node bench.mjs SITE [NATIVE_JSON], NATIVE_JSON being subnet_bench's --benchmark_out.
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launch } from '../../tests/web/lib/browser.mjs';
import { serve } from '../../tests/web/lib/server.mjs';
import { SubnetPage } from '../../tests/web/subnet-page.mjs';

const [site, nativeJson] = process.argv.slice(2);
if (!site) {
    console.error('usage: node bench.mjs SITE [NATIVE_JSON]');
    process.exit(2);
}

const KEYSTROKES = 400;
const WARM_UP = 40;
const LOADS = 15;

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const time = (ms) => (ms >= 1 ? `${ms.toFixed(3)} ms` : `${(ms * 1000).toFixed(1)} us`);
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const row = (label, figure, goal = '') => console.log(`  ${label.padEnd(64)} ${figure.padStart(14)}   ${goal}`);
const verdict = (met) => (met ? 'met' : 'NOT met');

const roots = [site, fileURLToPath(new URL('.', import.meta.url))];
const server = await serve(roots);
// For the keystrokes only: cross-origin isolation gives the page's clock its fine resolution
// (5 us instead of 100 us).
const isolated = await serve(roots, { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' });
const browser = await launch();

// Each visit in a context of its own: nothing cached, no service worker from an earlier one.
async function visit(path, { before, from = server } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const requested = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    if (before) await page.evaluateOnNewDocument(before);
    await page.goto(new URL(path, from.url).href);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    return { page, requested, close: () => context.close() };
}

// Alternately "9" after "19" (class A to C) and Backspace (C to A) in IPSpinEdit1, each real
// key event timed in the page from its keydown to the end of the input it makes, by when the
// model's whole cascade has run and every element shows its control's new state.
async function keystrokes() {
    const { page, close } = await visit('subnet.html', { from: isolated });
    const s = new SubnetPage(page);
    await s.type('IPSpinEdit1', '19');
    await page.evaluate(() => {
        const classEdit = document.querySelector('[data-control="NetworkClassEdit"] input');
        const times = (window.__keystrokes = []);
        let start = null;
        addEventListener('keydown', () => (start = performance.now()), { capture: true });
        addEventListener('beforeinput', () => {
            if (start === null) return;
            times.push({ ms: performance.now() - start, shows: classEdit.value });
            start = null;
        });
    });
    for (let i = 0; i < WARM_UP + KEYSTROKES; ++i) await page.keyboard.press(i % 2 ? 'Backspace' : 'Digit9');
    const times = await page.evaluate(() => window.__keystrokes);
    const fineClock = await page.evaluate(() => crossOriginIsolated);
    await close();
    const wrong = times.filter((t, i) => t.shows !== (i % 2 ? 'A' : 'C')).length;
    if (times.length !== WARM_UP + KEYSTROKES || wrong) throw new Error(`keystrokes not all shown: ${times.length} timed, ${wrong} wrong`);
    const ms = times.slice(WARM_UP).map((t) => t.ms);
    return { median: median(ms), mean: mean(ms), fineClock };
}

async function nativeKeystroke() {
    if (!nativeJson) return null;
    const run = JSON.parse(await readFile(nativeJson, 'utf8'));
    const found = run.benchmarks.find((b) => b.run_name === 'KeystrokeHeadless' && (b.aggregate_name ?? 'median') === 'median');
    if (!found) return null;
    const perMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[found.time_unit];
    return found.real_time * perMs;
}

// From navigation start to the first frame after the page is ready: the frame's animation
// callback, then a message that runs once that frame has been painted.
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

async function firstFrame(path) {
    const { page, close } = await visit(path, { before: markFirstFrame });
    await page.waitForFunction(() => window.__firstFrame !== undefined, { timeout: 30000 });
    const ms = await page.evaluate(() => window.__firstFrame);
    await close();
    return ms;
}

async function loads() {
    const subnet = [], bare = [];
    for (let i = 0; i < LOADS; ++i) {
        // In turn first, so neither gains from what the machine happens to be doing.
        if (i % 2) bare.push(await firstFrame('bare.html'));
        subnet.push(await firstFrame('subnet.html'));
        if (!(i % 2)) bare.push(await firstFrame('bare.html'));
    }
    return { subnet: median(subnet), bare: median(bare) };
}

// The files a first visit fetches: those the page asks for up to its first frame, and all that
// the server sent once the service worker has also kept its offline copy of the site (each file
// counted once, as a server that answers a second request for it with "not modified" sends it).
async function firstVisit() {
    server.served.length = 0;
    const { page, requested, close } = await visit('subnet.html', { before: markFirstFrame });
    await page.waitForFunction(() => window.__firstFrame !== undefined, { timeout: 30000 });
    const byPage = new Set(requested);
    const toFirstFrame = server.served.filter((s) => byPage.has(new URL(s.path, server.url).pathname));
    await page.waitForNetworkIdle({ idleTime: 1500, timeout: 30000 }).catch(() => {});
    const all = server.served.slice();
    await close();
    return { toFirstFrame: await sizes(toFirstFrame), all: await sizes(all) };
}

const compressed = new Map();
async function sizes(served) {
    const files = [...new Set(served.map((s) => s.file))];
    const total = { files: files.length, raw: 0, gzip: 0, brotli: 0 };
    for (const file of files) {
        if (!compressed.has(file)) {
            const body = await readFile(file);
            compressed.set(file, {
                raw: body.length,
                gzip: gzipSync(body, { level: 9 }).length,
                brotli: brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }).length,
            });
        }
        const c = compressed.get(file);
        total.raw += c.raw;
        total.gzip += c.gzip;
        total.brotli += c.brotli;
    }
    return total;
}

try {
    const keys = await keystrokes();
    const native = await nativeKeystroke();
    const load = await loads();
    const bytes = await firstVisit();

    console.log(`\nsubnet.html in ${await browser.version()} (headless)`);
    console.log(`Figures (keystrokes: ${KEYSTROKES}, medians; loads: ${LOADS} of each page, medians):`);
    row('keystroke changing the class, page, widgets updated', time(keys.median), `goal under 1 ms: ${verdict(keys.median < 1)}`);
    row('  the same, mean', time(keys.mean), keys.fineClock ? '' : '(the clock at its coarse resolution)');
    if (native !== null) row('the same keystroke, headless model compiled natively', time(native));
    row('subnet.html: load to the first frame', time(load.subnet));
    row('bare page with the same fonts and one line of text', time(load.bare));
    const visitRow = (label, t) => row(label, kb(t.brotli), `(${t.files} files, ${kb(t.raw)} raw, ${kb(t.gzip)} gzip)`);
    visitRow('first visit to the first frame, brotli', bytes.toFirstFrame);
    visitRow('whole first visit with the offline copy, brotli', bytes.all);
    console.log('Ratios (same run):');
    if (native !== null) row('keystroke: page / native headless model', (keys.median / native).toFixed(1));
    const loadRatio = load.subnet / load.bare;
    row('first frame: subnet.html / bare page', loadRatio.toFixed(2), `goal at most 1.50: ${verdict(loadRatio <= 1.5)}`);
    const under = (t) => verdict(t.gzip < 600 * 1000);
    row('first visit to the first frame, gzip, under 600 kB', kb(bytes.toFirstFrame.gzip), under(bytes.toFirstFrame));
    row('whole first visit, gzip, under 600 kB', kb(bytes.all.gzip), under(bytes.all));
} finally {
    await browser.close();
    await server.close();
    await isolated.close();
}
