// The two inputs the benchmarks time in the pages: a keystroke in subnet.html and a drag in
// slider.html, each a real event through the DevTools protocol, timed in the page from the
// first listener of the event to the last, by when the model's whole cascade has run and every
// element shows its control's new state. The pages are cross-origin isolated, so that the
// page's clock is fine enough (5 us) to time one event.
import { SliderPage } from '../../tests/web/slider-page.mjs';
import { SubnetPage } from '../../tests/web/subnet-page.mjs';
import { forcedLayouts, mainThreadBusy, traced } from './trace.mjs';

const KEYS = 200;
const KEYS_TRACED = 40;
const WARM_UP = 20;

// subnet.html with "19" in IPSpinEdit1 and the focus there, its keystrokes timed.
export async function keyPage(page, url) {
    const s = await SubnetPage.open(page, url);
    await s.type('IPSpinEdit1', '19');
    await page.evaluate(() => {
        const classEdit = document.querySelector('[data-control="NetworkClassEdit"] input');
        const times = (window.__keys = []);
        let start = 0;
        addEventListener('keydown', () => (start = performance.now()), { capture: true });
        addEventListener('keydown', () => times.push({ ms: performance.now() - start, shows: classEdit.value }));
    });
    return { page, url };
}

// "9" after "19" (class A to C) and Backspace (C to A) in turn: the time of each, in ms.
async function strokes(page, n) {
    await page.evaluate(() => (window.__keys.length = 0));
    for (let i = 0; i < n; ++i) await page.keyboard.press(i % 2 ? 'Backspace' : 'Digit9');
    const times = await page.evaluate(() => window.__keys);
    const wrong = times.filter((t, i) => t.shows !== (i % 2 ? 'A' : 'C')).length;
    if (times.length !== n || wrong) throw new Error(`keystrokes not all shown: ${times.length} of ${n} timed, ${wrong} wrong`);
    return times.map((t) => t.ms);
}

export async function keystrokes({ page }) {
    await strokes(page, WARM_UP);
    return strokes(page, KEYS);
}

// The same keystrokes traced: forced layouts and main-thread time per key.
export async function keystrokesTraced({ page, url }) {
    const events = await traced(page, () => strokes(page, KEYS_TRACED));
    return { forced: forcedLayouts(events, url), busy: mainThreadBusy(events, url), inputs: KEYS_TRACED };
}

// slider.html at class /24 with subnetting on, 2 bits borrowed, as the native drag: every
// position moves the portions and their lines.
export async function dragPage(page, url) {
    const s = await SliderPage.open(page, url);
    await s.clickItem('ClassSelect', 2);
    await s.click('Subnetted');
    return { page, url, s };
}

// One drag of FourthOctet's thumb from its left end past the bar's right end in eighth-pixel
// moves, finer than the bar's pixels per position, so that it passes every position. The moves
// that ran the handler (the bar's position changed) are timed: the time per position, in ms.
async function drag({ page, s }) {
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
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let x = from.x; x <= bar.x + bar.width + 8; x += 0.125) await page.mouse.move(x, from.y);
    await page.mouse.up();
    const result = await page.evaluate(() => {
        for (const [type, listener, capture] of window.__dragListeners) window.removeEventListener(type, listener, capture);
        return { ...window.__drag, text: document.querySelector('[data-control="oct4dec"]').textContent };
    });
    if (result.text !== '255') throw new Error(`the drag ended at ${result.text}, not 255`);
    return result;
}

export async function dragPositions(dragged) {
    const { busy, runs } = await drag(dragged);
    return busy / runs;
}

export async function dragTraced(dragged) {
    let runs = 0;
    const events = await traced(dragged.page, async () => (runs = (await drag(dragged)).runs));
    return { forced: forcedLayouts(events, dragged.url), busy: mainThreadBusy(events, dragged.url), inputs: runs };
}
