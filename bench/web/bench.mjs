// Both pages in headless Chromium against a bare page (bare.html: the same fonts and one line
// of text), in one run of interleaved rounds: cold and warm loads to the first frame, a
// keystroke in subnet.html, a drag position in slider.html, the forced layouts of each, and
// the bytes of a first visit up to its first frame. Each figure is the median of its rounds,
// with the least and greatest round beside it, printed against its goal. Measured, never
// asserted. The native headless model's keystroke and drag, if given (Google Benchmark's JSON
// of subnet_bench and subnetslider_bench), are printed beside the page's.
//   node bench.mjs SITE [NATIVE_KEY_JSON NATIVE_DRAG_JSON]
import { readFile } from 'node:fs/promises';
import { siteWithBarePage } from '../../tests/web/lib/bare-page.mjs';
import { launch } from '../../tests/web/lib/browser.mjs';
import { serve } from '../../tests/web/lib/server.mjs';
import { dragPage, dragPositions, dragTraced, keyPage, keystrokes, keystrokesTraced } from './inputs.mjs';
import { cacheable, coldAndWarm, sizes } from './loads.mjs';
import { count, goal, kb, median, ms, row, summary } from './stats.mjs';
import { places } from './trace.mjs';

const [site, nativeKeyJson, nativeDragJson] = process.argv.slice(2);
if (!site) {
    console.error('usage: node bench.mjs SITE [NATIVE_KEY_JSON NATIVE_DRAG_JSON]');
    process.exit(2);
}
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 7);
const PAGES = ['bare.html', 'subnet.html', 'slider.html'];

// A Google Benchmark's median in ms, divided by what one run of it counts.
async function native(json, name, per = 1) {
    if (!json) return null;
    const run = JSON.parse(await readFile(json, 'utf8'));
    const found = run.benchmarks.find((b) => b.run_name === name && (b.aggregate_name ?? 'median') === 'median');
    if (!found) return null;
    return (found.real_time * { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[found.time_unit]) / per;
}

// The site with the bare page beside its pages, its fonts named as the site names them.
const served = await siteWithBarePage(site);
const server = await serve(served.dir, cacheable);
const isolated = await serve(served.dir, { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' });
const browser = await launch();
try {
    const keys = await keyPage(await browser.newPage(), isolated.url + 'subnet.html');
    const drags = await dragPage(await browser.newPage(), isolated.url + 'slider.html');

    // Each round loads the three pages in an order turned by one each round, so that none
    // always comes first, then times the inputs.
    const load = Object.fromEntries(PAGES.map((p) => [p, { cold: [], warm: [], phases: [] }]));
    const key = [];
    const position = [];
    const firstVisit = {};
    for (let round = 0; round < ROUNDS; ++round) {
        for (let i = 0; i < PAGES.length; ++i) {
            const path = PAGES[(round + i) % PAGES.length];
            const { cold, warm, requested, phases } = await coldAndWarm(browser, server.url + path);
            load[path].cold.push(cold);
            load[path].warm.push(warm);
            if (phases) load[path].phases.push(phases);
            firstVisit[path] ??= requested;
        }
        key.push(median(await keystrokes(keys)));
        position.push(await dragPositions(drags));
    }
    const keyTrace = await keystrokesTraced(keys);
    const dragTrace = await dragTraced(drags);

    // The files each page asked for up to its first frame, as the server sent them.
    const fileOf = new Map(server.served.map((s) => [new URL(s.path, server.url).pathname, s.file]));
    const bytes = {};
    for (const path of PAGES) bytes[path] = await sizes([...firstVisit[path]].map((p) => fileOf.get(p)).filter(Boolean));

    const nativeKey = await native(nativeKeyJson, 'KeystrokeHeadless');
    const nativeDrag = await native(nativeDragJson, 'DragHeadless', 256);

    console.log(`\nBoth pages in ${await browser.version()} (headless), ${ROUNDS} rounds, medians and the range of the rounds:`);
    const bare = { cold: summary(load['bare.html'].cold), warm: summary(load['bare.html'].warm) };
    for (const kind of ['cold', 'warm']) {
        row(`bare page: ${kind} load to the first frame`, bare[kind], ms);
        for (const path of ['subnet.html', 'slider.html']) {
            const s = summary(load[path][kind]);
            row(`${path}: ${kind} load to the first frame`, s, ms);
            const ratio = summary(load[path][kind].map((t, i) => t / load['bare.html'][kind][i]));
            row(`  ratio to the bare page (round by round)`, ratio, (x) => x.toFixed(2), goal('at most 1.50', ratio.median <= 1.5));
            if (kind === 'cold' && load[path].phases.length) {
                const part = (name) => summary(load[path].phases.map((p) => p[name]));
                row('  until the program runs (module instantiated, fonts loaded)', part('untilRun'), ms);
                row("  the program's start, to its windows built and shown", part('start'), ms);
                row('  from then to the first frame painted', part('toFrame'), ms);
            }
        }
    }
    const keySummary = summary(key);
    row('subnet.html: keystroke changing the class, text updated', keySummary, ms, goal('at most 1 ms', keySummary.median <= 1));
    if (nativeKey !== null) row('  the same keystroke, headless model compiled natively', nativeKey, ms, `page / native ${(keySummary.median / nativeKey).toFixed(0)}`);
    row('  main-thread time per key, style, layout and paint included (traced)', keyTrace.busy / keyTrace.inputs, ms);
    const positionSummary = summary(position);
    row('slider.html: drag of FourthOctet, per position, text updated', positionSummary, ms, goal('at most 0.5 ms', positionSummary.median <= 0.5));
    if (nativeDrag !== null) row('  the same drag, headless model compiled natively', nativeDrag, ms, `page / native ${(positionSummary.median / nativeDrag).toFixed(0)}`);
    row('  main-thread time per position, style, layout and paint included (traced)', dragTrace.busy / dragTrace.inputs, ms);
    for (const [what, trace] of [['key', keyTrace], ['drag position', dragTrace]]) {
        const per = trace.forced.length / trace.inputs;
        row(`forced style recalculations and layouts per ${what}`, per, count, goal('0', per === 0));
        if (trace.forced.length) console.log(`    forced at ${places(trace.forced)}`);
    }
    for (const path of PAGES) {
        const b = bytes[path];
        const limit = path === 'bare.html' ? '' : goal('at most 120 kB', b.brotli <= 120e3);
        row(`${path}: bytes to the first frame, brotli`, b.brotli, kb, limit);
        row(`  gzip (${b.files} files, ${kb(b.raw)} raw)`, b.gzip, kb);
    }
} finally {
    await browser.close();
    await server.close();
    await isolated.close();
    await served.close();
}
