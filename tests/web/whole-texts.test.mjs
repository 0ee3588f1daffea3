// Every text of both programs' windows whole in the design's English and in each language of
// po/LINGUAS, in the desktop layout and on a phone (390 × 844), with the fonts the site ships:
// no caption cut by its box or by any box around it that clips, none running under another
// control or closer to another text than a blank. Each window is shown as a user opens it, by
// real clicks (taps on the phone), practice's strip and bar included.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';

const served = servedSite();

const languages = [
    'en',
    ...readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8')
        .split('\n')
        .map((line) => line.trim())
        .filter((line) => line && !line.startsWith('#')),
];
const layouts = [
    { name: 'desktop', width: 1280, height: 900 },
    { name: 'phone', width: 390, height: 844 },
];

// The faults of the windows shown, one a line: "window: control "text" what". Measured from
// the text nodes' own rectangles (Range.getClientRects), so a text is where it is drawn.
function textFaults(page) {
    return page.evaluate(() => {
        const shown = (el) => el.checkVisibility({ visibilityProperty: true, opacityProperty: true });
        const canvas = document.createElement('canvas').getContext('2d');
        // A blank's width in the element's font, and how far its text's glyphs reach above and
        // below the line's box: a line's leading is empty, so glyphs are what meet a neighbour.
        const metrics = (el, text) => {
            canvas.font = getComputedStyle(el).font;
            const m = canvas.measureText(text);
            return { blank: canvas.measureText(' ').width, over: m.fontBoundingBoxAscent - m.actualBoundingBoxAscent, under: m.fontBoundingBoxDescent - m.actualBoundingBoxDescent };
        };
        // A box that clips what it holds: its padding box.
        const clips = (el) => {
            const style = getComputedStyle(el);
            return style.overflowX !== 'visible' || style.overflowY !== 'visible';
        };
        const inner = (el) => {
            const r = el.getBoundingClientRect();
            const scale = el.offsetWidth ? r.width / el.offsetWidth : 1;
            return new DOMRect(r.left + el.clientLeft * scale, r.top + el.clientTop * scale, el.clientWidth * scale, el.clientHeight * scale);
        };
        // Within half a pixel across, and a pixel down, where the glyphs' measures are rounded.
        const holds = (outer, r) => r.left >= outer.left - 0.5 && r.right <= outer.right + 0.5 && r.top >= outer.top - 1 && r.bottom <= outer.bottom + 1;
        const meet = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
        const anyMeet = (as, bs) => as.some((a) => bs.some((b) => meet(a, b)));
        const widened = (r, by) => new DOMRect(r.left - by, r.top, r.width + 2 * by, r.height);
        const faults = [];
        for (const w of document.querySelectorAll('.window')) {
            if (!shown(w)) continue;
            const form = w.dataset.form;
            const pieces = [];
            // Every worded text: a caption, a button's, a radio item's, a tab's, a menu title's,
            // the window's title; a grid's cells and a field's value are figures, not captions.
            const walker = document.createTreeWalker(w, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                const el = node.parentElement;
                // Words only: a figure is the same in every language, and a mark (the red dots of an
                // address) is a picture.
                if (!/\p{L}/u.test(node.data) || el.closest('svg, .grid, input, .menu-popup, [aria-hidden="true"]') || !shown(el)) continue;
                const range = document.createRange();
                range.selectNodeContents(node);
                const rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
                if (rects.length === 0) continue;
                const m = metrics(el, node.data);
                const scale = el.offsetWidth ? el.getBoundingClientRect().width / el.offsetWidth : 1;
                // Each line apart: in a flowing layout one caption's last line goes on beside the next.
                const lines = rects.map((r) => new DOMRect(r.left, r.top + m.over * scale, r.width, r.height - (m.over + m.under) * scale));
                const control = el.closest('[data-control]') ?? el.closest('.caption, .menu-bar') ?? w;
                const name = control.dataset?.control ?? control.className;
                pieces.push({ el, control, name, text: node.data.trim(), lines, blank: m.blank * scale });
            }
            // The controls' boxes; a label only covers its text.
            const boxes = [...w.querySelectorAll('[data-control]')]
                .filter((el) => shown(el) && !el.classList.contains('label') && el.getClientRects().length > 0)
                .map((el) => ({ control: el, name: el.dataset.control, lines: [el.getBoundingClientRect()] }));
            const related = (a, b) => a === b || a.contains(b) || b.contains(a);
            // Pieces of one flowing text (the phone's help sheet) are set by the browser's own line
            // layout, with the blank their language puts between them or none (Chinese): only an
            // overlap of two is a fault.
            const flowing = (a, b) => a.parentElement === b.parentElement &&
                getComputedStyle(a).display === 'inline' && getComputedStyle(b).display === 'inline';
            for (const p of pieces) {
                const fault = (what) => faults.push(`${form}: ${p.name} "${p.text}" ${what}`);
                // Cut: by its own element (a one-line caption that does not fit scrolls within it)
                // or by any box around it that clips, up to the window.
                if (p.el.scrollWidth > p.el.clientWidth + 1 && clips(p.el)) fault(`is cut: ${p.el.scrollWidth} in ${p.el.clientWidth}`);
                for (let up = p.el; up && up !== w.parentElement; up = up.parentElement) {
                    if ((clips(up) || up === w) && !p.lines.every((line) => holds(inner(up), line))) {
                        fault(`runs out of ${up.dataset.control ?? up.dataset.form ?? up.className}`);
                        break;
                    }
                }
                for (const q of boxes) if (!related(p.control, q.control) && anyMeet(p.lines, q.lines)) fault(`overlaps ${q.name}`);
                for (const q of pieces) {
                    if (q === p || pieces.indexOf(q) < pieces.indexOf(p)) continue;
                    if (q.control !== p.control && related(p.control, q.control)) continue;
                    if (anyMeet(p.lines, q.lines)) fault(`overlaps ${q.name} "${q.text}"`);
                    else if (!flowing(p.el, q.el) && anyMeet(p.lines.map((line) => widened(line, p.blank - 0.5)), q.lines)) fault(`runs into ${q.name} "${q.text}"`);
                }
            }
        }
        return faults;
    });
}

async function opened(file, language, layout) {
    const context = await served.browser.createBrowserContext();
    const page = await context.newPage();
    // Practice's fresh seed fixed, so that a fault names the same task each run.
    await page.evaluateOnNewDocument(() => { globalThis.controlsTestSeed = '424242'; });
    let touch = null;
    if (layout.name === 'phone') touch = new Touch(await emulatePhone(page, layout.width, layout.height));
    else await page.setViewport({ width: layout.width, height: layout.height });
    await page.goto(`${served.server.url}${file.replace('LANG', language)}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    // A click with the mouse on the desktop, a tap on the phone, where the element shows.
    const hit = async (selector, index = 0) => {
        const all = [];
        for (const el of await page.$$(selector)) if (await el.evaluate((e) => e.getClientRects().length > 0)) all.push(el);
        const el = all[index];
        if (!el) throw new Error(`nothing to press: ${selector} ${index}`);
        if (touch) return touch.tapAt(el);
        await el.evaluate((e) => e.scrollIntoView({ block: 'nearest' }));
        const box = await el.boundingBox();
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    };
    const settle = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    return { page, hit, settle, close: () => context.close() };
}

const programs = [
    {
        name: 'subnet',
        file: 'subnet.html?lang=LANG#net=199.0.0.0&bits=2&host=199.0.0.77',
        // Each state as the user reaches it, and its name.
        async *states({ hit }) {
            yield 'Main';
            await hit('[data-control="TabbedNotebook1"] [role="tab"]', 1);
            await hit('[data-control="SelectASubnetSpinEdit"] .spin-button.up');
            await hit('[data-control="SelectASubnetSpinEdit"] .spin-button.up');
            yield 'Subnet Details';
            await hit('[data-control="TabbedNotebook1"] [role="tab"]', 0);
            await hit('[data-control="AboutButton"]');
            yield 'the about box';
            await hit('[data-control="OKButton"]');
            await hit('[data-control="PracticeButton"]');
            await hit('[data-control="CheckButton"]');
            yield 'practising';
            await hit('[data-control="TabbedNotebook1"] [role="tab"]', 1);
            yield 'practising, Subnet Details';
        },
    },
    {
        name: 'slider',
        file: 'slider.html?lang=LANG#ip=192.168.1.13&class=24&subnetted=1&bits=3',
        async *states({ hit }) {
            yield 'main window';
            await hit('[role="menubar"] [role="menuitem"]', 1);
            await hit('[role="menu"] [role="menuitem"]', 0);
            yield 'help';
            await hit('[data-form="BriefHelp"] [data-control="Button1"]');
            await hit('[role="menubar"] [role="menuitem"]', 1);
            await hit('[role="menu"] [role="menuitem"]', 1);
            yield 'about';
            await hit('[data-form="aboutform"] [data-control="Button1"]');
            await hit('[role="menubar"] [role="menuitem"]', 0);
            await hit('[role="menu"] [role="menuitem"]', 0);
            await hit('[data-control="CheckButton"]');
            yield 'practising';
        },
    },
];

for (const program of programs) {
    for (const layout of layouts) {
        for (const language of languages) {
            test(`${program.name} in ${language}, ${layout.name} layout: every text whole and clear of its neighbours`, async () => {
                const opening = await opened(program.file, language, layout);
                try {
                    const faults = [];
                    for await (const state of program.states(opening)) {
                        await opening.settle();
                        for (const f of await textFaults(opening.page)) faults.push(`${state}, ${f}`);
                    }
                    assert.deepEqual(faults, []);
                } finally {
                    await opening.close();
                }
            });
        }
    }
}
