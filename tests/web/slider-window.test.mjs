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

const keys = {
    Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
    Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown', Space: 'Space',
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
        return s.press(step.on, keys[step.key], step.times ?? 1, form);
    }
    if ('menu' in step) return s.choose(...step.menu);
    if ('moveWindow' in step) return s.moveWindow(step.moveWindow, step.to);
    if ('closeBox' in step) return s.closeBox(step.closeBox);
    throw new Error('no action in ' + JSON.stringify(step));
}

async function check(s, step) {
    const e = step.expect;
    const form = step.form ?? e.form;
    const each = async (what, probe) => {
        for (const [name, expected] of Object.entries(e[what] ?? {}))
            assert.deepEqual(await probe(name), expected, `${what} of ${name}`);
    };
    await each('text', (n) => s.text(n, form));
    await each('position', (n) => s.position(n, form));
    await each('enabled', (n) => s.enabled(n, form));
    await each('visible', (n) => s.visible(n, form));
    await each('checked', (n) => s.checked(n, form));
    await each('itemIndex', (n) => s.itemIndex(n, form));
    await each('hint', (n) => s.hint(n, form));
    await each('geometry', async (n) => Object.values(await s.geometry(n, form)));
    await each('place', async (n) => Object.values(await s.geometry(n, form)).slice(0, 2));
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
    await each('shown', (n) => s.shown(n));
    await each('windowPlace', (n) => s.windowPlace(n));
    if ('modal' in e) assert.equal(await s.modal(), e.modal, 'a window is modal');
    if ('ended' in e) assert.equal(await s.ended(), e.ended, 'the program has ended');
}

for (const c of table.cases) {
    test(c.name, async () => {
        const page = await browser.newPage();
        try {
            const s = await SliderPage.open(page, server.url + 'slider.html');
            for (const [i, step] of c.steps.entries()) {
                try {
                    await ('expect' in step ? check(s, step) : act(s, step));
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
