// The mouse in a field: a selection it makes is the model's as the user made it, its direction
// included (dragged from right to left, Shift with the arrows goes on from where the drag
// ended), and a spin button held down steps again and again. Real mouse and key events through
// the DevTools protocol.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage, withSubnetPage } from './subnet-page.mjs';

const served = servedSite();

test('a selection dragged from right to left goes on from its left end with Shift', async () => {
    const context = await served.browser.createBrowserContext();
    await context.overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await context.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        await s.type('IPSpinEdit4', '123');
        // Just past the field's text, and just past its first character, in the page.
        const { y, end, afterFirst } = await page.$eval('[data-control="IPSpinEdit4"] input', (input) => {
            const r = input.getBoundingClientRect();
            const style = getComputedStyle(input);
            const context = document.createElement('canvas').getContext('2d');
            context.font = style.font;
            const start = r.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
            return { y: r.top + r.height / 2, end: start + context.measureText('123').width + 3, afterFirst: start + context.measureText('1').width + 1 };
        });
        await page.mouse.move(end, y);
        await page.mouse.down();
        await page.mouse.move(afterFirst, y, { steps: 6 });
        await page.mouse.up();
        await s.press('Ctrl+C');
        assert.equal(await s.clipboard(), '23', 'the drag selected the last two digits');
        await s.press('Shift+Left');
        await s.press('Ctrl+C');
        assert.equal(await s.clipboard(), '123', 'Shift+Left took in the digit before where the drag ended');
        await s.press('Shift+Right');
        await s.press('Shift+Right');
        await s.press('Ctrl+C');
        assert.equal(await s.clipboard(), '3');
    } finally {
        await context.close();
    }
});

// The model turns a selection round without changing its ends (Shift+Home from the end, then
// Ctrl+A): the field shows the new direction too, for a Shift+press extends from its anchor.
test('a selection turned round by the keys is extended by a Shift+press from its new anchor', () =>
    withSubnetPage(served, async (s, page) => {
        await s.type('IPSpinEdit4', '123');
        await s.press('End');
        await s.press('Shift+Home');
        await s.press('Ctrl+A');
        const { x, y } = await page.$eval('[data-control="IPSpinEdit4"] input', (input) => {
            const r = input.getBoundingClientRect();
            const style = getComputedStyle(input);
            const context = document.createElement('canvas').getContext('2d');
            context.font = style.font;
            const start = r.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
            return { x: start + context.measureText('1').width + 1, y: r.top + r.height / 2 };
        });
        await page.keyboard.down('Shift');
        await page.mouse.click(x, y);
        await page.keyboard.up('Shift');
        await s.press('Ctrl+C');
        assert.equal(await s.clipboard(), '1', 'from the start Ctrl+A left as the anchor to the press');
    }));

test('a spin button held down steps the field again and again until it is let go', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        const up = await (await s.element('IPSpinEdit4')).$('.spin-button.up');
        const box = await up.boundingBox();
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        // Past the wait before the first repeat, whatever the repeats' pace.
        await page.waitForFunction(() => Number(document.querySelector('[data-control="IPSpinEdit4"] input').value) >= 3, { timeout: 10000 });
        await page.mouse.up();
        const held = Number(await s.text('IPSpinEdit4'));
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(Number(await s.text('IPSpinEdit4')), held, 'no step after the button is let go');
    } finally {
        await page.close();
    }
});
