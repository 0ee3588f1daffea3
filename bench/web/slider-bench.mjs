// subnetslider in headless Chromium: a drag of FourthOctet from 0 to 255 with the real mouse,
// per position the handler ran for, against the same drag in the native headless model; and
// slider.html's first frame against a bare page with the same fonts and one line of text. Five
// runs of each, medians reported, each figure against its goal. Measured, never asserted.
//   node slider-bench.mjs SITE_DIR NATIVE_SLIDER_BENCH
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from '../../tests/web/lib/browser.mjs';
import { serve } from '../../tests/web/lib/server.mjs';
import { SliderPage } from '../../tests/web/slider-page.mjs';

const [site, nativeBench] = process.argv.slice(2);
if (!site || !nativeBench) {
    console.error('usage: node slider-bench.mjs SITE_DIR NATIVE_SLIDER_BENCH');
    process.exit(2);
}
const runs = 5;
const positions = 256;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const shown = (ms) => (ms >= 1 ? `${ms.toFixed(3)} ms` : `${(ms * 1e3).toFixed(2)} us`);
const line = (label, value, goal = '') => console.log(`  ${label.padEnd(72)} ${value.padStart(12)}   ${goal}`);
const verdict = (met) => (met ? 'met' : 'not met');

// The time from the start of navigation to the first frame after the page is ready, in a
// fresh browser context each time, so nothing is cached and no service worker answers.
async function firstFrame(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
        new MutationObserver((_, observer) => {
            if (document.documentElement.dataset.ready !== '1') return;
            observer.disconnect();
            // The frame that shows the ready page has been drawn when the next one begins.
            requestAnimationFrame(() => requestAnimationFrame(() => (window.__firstFrame = performance.now())));
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(url);
    const ms = await (await page.waitForFunction(() => window.__firstFrame, { timeout: 30000 })).jsonValue();
    await context.close();
    return ms;
}

// One drag of the thumb from its left end past the bar's right end in eighth-pixel moves, finer
// than the bar's pixels per position, so that the drag passes every position on its way. The
// page times each pointer move from the first listener to the last, and keeps the moves that
// ran the handler (the bar's position changed): by then every widget shows the new position.
async function drag(page, s) {
    await s.press('FourthOctet', 'Home', 1);
    await page.evaluate(() => {
        const bar = document.querySelector('[data-control="FourthOctet"]');
        const timing = (window.__drag = { busy: 0, runs: 0 });
        let start = 0;
        let before = null;
        window.__dragListeners = [
            ['pointermove', () => ((start = performance.now()), (before = bar.getAttribute('aria-valuenow'))), true],
            ['pointermove', () => {
                if (bar.getAttribute('aria-valuenow') === before) return;
                timing.busy += performance.now() - start;
                timing.runs += 1;
            }, false],
        ];
        for (const [type, listener, capture] of window.__dragListeners) window.addEventListener(type, listener, capture);
    });
    const from = await s.thumbCentre('FourthOctet');
    const bar = await (await s.handle('FourthOctet')).boundingBox();
    const started = performance.now();
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    let moves = 0;
    for (let x = from.x; x <= bar.x + bar.width + 8; x += 0.125, ++moves) await page.mouse.move(x, from.y);
    await page.mouse.up();
    const wall = performance.now() - started;
    const result = await page.evaluate(() => {
        for (const [type, listener, capture] of window.__dragListeners) window.removeEventListener(type, listener, capture);
        return { ...window.__drag, text: document.querySelector('[data-control="oct4dec"]').textContent };
    });
    if (result.text !== '255') throw new Error(`the drag ended at ${result.text}, not 255`);
    return { perRun: result.busy / result.runs, runs: result.runs, wallPerMove: wall / moves };
}

// The native headless drag, run by the native benchmark itself: its median, per position.
function nativeDrag() {
    const dir = mkdtempSync(join(tmpdir(), 'slider-bench-'));
    try {
        const out = join(dir, 'native.json');
        execFileSync(nativeBench, ['--benchmark_filter=^DragHeadless$', `--benchmark_out=${out}`, '--benchmark_out_format=json'], {
            stdio: 'ignore',
        });
        const result = JSON.parse(readFileSync(out, 'utf8')).benchmarks.find((b) => b.aggregate_name === 'median');
        const unit = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[result.time_unit];
        return (result.real_time * unit) / positions;
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// The bare page is the one the subnet page's figure is timed against (bench/web/bare.html).
// Cross-origin isolated, so that the page's clock is fine enough to time one pointer move.
const server = await serve([site, fileURLToPath(new URL('.', import.meta.url))], {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
});
const browser = await launch();
try {
    const slider = [];
    const bare = [];
    for (let i = 0; i < runs; ++i) {
        slider.push(await firstFrame(browser, server.url + 'slider.html'));
        bare.push(await firstFrame(browser, server.url + 'bare.html'));
    }

    const page = await browser.newPage();
    const s = await SliderPage.open(page, server.url + 'slider.html');
    // Class /24, subnetting on, 2 bits borrowed, as the native drag: every position moves the
    // portions and their lines.
    await s.clickItem('ClassSelect', 2);
    await s.click('Subnetted');
    const drags = [];
    for (let i = 0; i < runs; ++i) drags.push(await drag(page, s));
    const perRun = median(drags.map((d) => d.perRun));
    const native = nativeDrag();

    console.log(`\nFigures (medians of ${runs} runs):`);
    line('drag of FourthOctet 0 to 255 in Chromium, widgets updated, per position', shown(perRun),
        `goal under 0.5 ms: ${verdict(perRun < 0.5)}`);
    line('  positions the handler ran for, per drag', String(median(drags.map((d) => d.runs))));
    line('  each pointer move through the protocol, wall clock', shown(median(drags.map((d) => d.wallPerMove))));
    line('the same drag in the native headless model, per position', shown(native));
    line('slider.html: start of navigation to the first frame', shown(median(slider)));
    line('bare page, same fonts, one line of text: the same', shown(median(bare)));
    console.log('Ratios (same run):');
    line('drag per position: Chromium / native headless', (perRun / native).toFixed(1));
    const load = median(slider) / median(bare);
    line('first frame: slider.html / bare page', load.toFixed(2), `goal at most 1.50: ${verdict(load <= 1.5)}`);
} finally {
    await browser.close();
    await server.close();
}
