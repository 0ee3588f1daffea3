// subnetslider in the page, driven with real key and mouse events through the DevTools protocol:
// the cases of tests/cases/slider-window.json, the table the Qt real-widget test runs too. Each
// case runs on a freshly loaded page. Backgrounds are sampled from a screenshot of the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { SliderPage } from './slider-page.mjs';
import { assertWordsKnown, stepFaults, stepWord } from './lib/case-steps.mjs';

const site = process.env.WEB_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const table = JSON.parse(readFileSync(new URL('../cases/slider-window.json', import.meta.url), 'utf8'));

let browser, server;
before(async () => {
    server = await serve(site);
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const words = {
    actions: {
        click: ['item', 'part', 'form'],
        drag: ['by', 'form'],
        key: ['on', 'times', 'form'],
        menu: [],
        moveWindow: ['to'],
        closeBox: [],
        expect: ['form'],
    },
    checks: ['text', 'caption', 'position', 'enabled', 'visible', 'checked', 'itemIndex', 'hint', 'geometry', 'place',
        'right', 'gap', 'background', 'focus', 'modal', 'front', 'ended'],
    skipped: [],
};

const keys = {
    Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
    Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown', Space: 'Space',
    Return: 'Enter', Escape: 'Escape', Tab: 'Tab',
};

async function act(s, step) {
    const form = step.form;
    if ('click' in step) {
        if ('item' in step) return s.clickItem(step.click, step.item, form);
        if ('part' in step) return s.clickBarPart(step.click, step.part, form);
        return s.click(step.click, form);
    }
    if ('drag' in step) return s.dragThumb(step.drag, step.by, form);
    if ('key' in step) {
        if (!(step.key in keys)) throw new Error('no key named ' + step.key);
        if (!('on' in step)) return s.pressFocused(keys[step.key], step.times ?? 1);
        return s.press(step.on, keys[step.key], step.times ?? 1, form);
    }
    if ('menu' in step) return s.choose(...step.menu);
    if ('moveWindow' in step) return s.moveWindow(step.moveWindow, step.to);
    if ('closeBox' in step) return s.closeBox(step.closeBox);
    throw new Error('no action in ' + JSON.stringify(step));
}

async function check(s, step) {
    const e = step.expect;
    const form = step.form;
    const windows = new Set(await s.windowNames());
    const each = async (what, probe) => {
        for (const [name, expected] of Object.entries(e[what] ?? {}))
            assert.deepEqual(await probe(name), expected, `${what} of ${name}`);
    };
    await each('text', (n) => s.text(n, form));
    await each('position', (n) => s.position(n, form));
    await each('enabled', (n) => s.enabled(n, form));
    await each('visible', (n) => (windows.has(n) ? s.shown(n) : s.visible(n, form)));
    await each('checked', (n) => s.checked(n, form));
    await each('itemIndex', (n) => s.itemIndex(n, form));
    await each('hint', (n) => s.hint(n, form));
    await each('geometry', async (n) => Object.values(await s.geometry(n, form)));
    await each('place', async (n) => (windows.has(n) ? s.windowPlace(n) : Object.values(await s.geometry(n, form)).slice(0, 2)));
    await each('right', async (n) => {
        const g = await s.geometry(n, form);
        return g.left + g.width;
    });
    for (const [a, b, gap] of e.gap ?? []) {
        const ga = await s.geometry(a, form);
        const gb = await s.geometry(b, form);
        assert.equal(ga.left + ga.width + gap, gb.left, `gap from ${a} to ${b}`);
    }
    if (e.background) {
        const colours = { ...table.colours, window: await s.windowColour() };
        for (const [name, colour] of Object.entries(e.background))
            assert.equal(await s.background(name, form), colours[colour], `background of ${name} (${colour})`);
    }
    await each('caption', (n) => s.caption(n));
    if ('focus' in e) assert.equal(await s.focused(), e.focus, 'the focus');
    // A window's name: that window modal; false: none is.
    if (typeof e.modal === 'string') assert.ok(await s.modalWindow(e.modal), `${e.modal} shown modally`);
    else if ('modal' in e) {
        assert.equal(e.modal, false, "modal takes a window's name or false");
        assert.equal(await s.modal(), false, 'a window is modal');
    }
    // In front of the other windows, with the keyboard.
    if ('front' in e) {
        assert.equal(await s.front(), e.front, 'the window in front');
        assert.equal(await s.focusedWindow(), e.front, 'the window with the focus');
    }
    if ('ended' in e) assert.equal(await s.ended(), e.ended, 'the program has ended');
}

for (const c of table.cases) {
    test(c.name, async () => {
        const page = await browser.newPage();
        try {
            // A case's language as a link asks for it (tests/cases/README.md).
            const s = await SliderPage.open(page, server.url + 'slider.html' + (c.language ? `?lang=${c.language}` : ''));
            if (c.language) assert.equal(await page.evaluate(() => document.documentElement.lang), c.language.replace('_', '-'), 'the page\'s language');
            assertWordsKnown(c.steps, words);
            for (const [i, step] of c.steps.entries()) {
                try {
                    await (stepWord(step, words) === 'expect' ? check(s, step) : act(s, step));
                } catch (error) {
                    error.message = `step ${i + 1}: ${error.message}`;
                    throw error;
                }
            }
        } finally {
            await page.close();
        }
    });
}

// A word misspelt or out of place fails the case before it runs, rather than checking nothing.
test('AStepMustBeOneActionOrExpectInWordsTheRunnerKnows', () => {
    const bad = [
        { clik: 'Subnetted' },
        { key: 'Right', on: 'SecondOctet', tims: 3 },
        { drag: 'BorrowedBits', part: 'addLine' },
        { click: 'Subnetted', menu: ['File', 'Exit'] },
        { expect: { txt: { oct2dec: '3' } } },
        { expect: { shown: { BriefHelp: true } } },
        { on: 'SecondOctet' },
        {},
    ];
    for (const step of bad) assert.notDeepEqual(stepFaults(step, words), [], JSON.stringify(step));
    assert.throws(() => assertWordsKnown([{ click: 'Subnetted' }, { expect: { windowPlace: {} } }], words), /step 1 .*windowPlace/);
    const good = [
        { key: 'Right', on: 'SecondOctet', times: 3 },
        { expect: { text: { Label10: 'x' }, modal: false }, form: 'BriefHelp' },
    ];
    for (const step of good) assert.deepEqual(stepFaults(step, words), [], JSON.stringify(step));
});

// Only a page draws its own windows, so only the page's tests ask which one is in front.
test('AWindowComesToTheFrontByItsCaptionBarOrTheFocus', async () => {
    const page = await browser.newPage();
    try {
        const s = await SliderPage.open(page, server.url + 'slider.html');
        await s.choose('Help', 'Subnet Calculator');
        await s.choose('Help', 'About');
        // Out of the way of the help's caption bar, which it covered.
        await s.moveWindow('aboutform', [320, 260]);
        assert.equal(await s.front(), 'aboutform');
        // A press and release on the caption bar.
        await s.moveWindow('BriefHelp', [200, 108]);
        assert.equal(await s.front(), 'BriefHelp');
        assert.equal(await s.focusedWindow(), 'BriefHelp', 'the keys go to the window in front');
        await (await s.handle('Button1', 'aboutform')).focus();
        assert.equal(await s.front(), 'aboutform');
    } finally {
        await page.close();
    }
});
