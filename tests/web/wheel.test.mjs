// The wheel in the page, as the model counts it: a notch of a mouse's wheel steps once, a
// touchpad's many small turns step once for each notch's worth, and the tabs stop at the ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

async function openSubnet() {
    const page = await served.browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    return { page, subnet: await SubnetPage.open(page, served.server.url + 'subnet.html') };
}

const text = (page, name) => page.$eval(`[data-control="${name}"] input`, (input) => input.value);

async function pointAt(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
}

// Chromium's events over the DevTools protocol come in a mouse's notches (wheelDelta 120
// each), so a touchpad's turns are made as a touchpad's event reads in a page: pixels of delta
// and no notches, dispatched on the field.
test('a touchpad\'s small turns step a number once for each notch they add up to', async () => {
    const { page } = await openSubnet();
    const turn = (deltaY, times) => page.$eval('[data-control="IPSpinEdit2"] input', (input, deltaY, times) => {
        for (let i = 0; i < times; ++i) input.dispatchEvent(new WheelEvent('wheel', { deltaY, bubbles: true, cancelable: true }));
    }, deltaY, times);
    // 100 pixels of delta are a mouse's notch; ten of 10 pixels make one too.
    await turn(-10, 9);
    assert.equal(await text(page, 'IPSpinEdit2'), '0', 'short of a notch: no step yet');
    await turn(-10, 1);
    assert.equal(await text(page, 'IPSpinEdit2'), '1');
    await pointAt(page, '[data-control="IPSpinEdit2"] input');
    await page.mouse.wheel({ deltaY: 100 });
    assert.equal(await text(page, 'IPSpinEdit2'), '0', 'a mouse\'s notch, a real event');
    assert.equal(await page.evaluate(() => document.activeElement.closest('[data-control]').dataset.control), 'IPSpinEdit2',
        'the wheel gave the field the focus');
    await page.close();
});

test('the wheel over the tabs turns the page and stops at the last and the first', async () => {
    const { page } = await openSubnet();
    await pointAt(page, '[data-control="TabbedNotebook1"] [role="tab"]');
    const pageIndex = () => page.$eval('[data-control="TabbedNotebook1"] [aria-selected="true"]', (tab) => tab.dataset.index);
    await page.mouse.wheel({ deltaY: 100 });
    assert.equal(await pageIndex(), '1');
    await page.mouse.wheel({ deltaY: 100 });
    assert.equal(await pageIndex(), '1', 'no page after the last');
    await page.mouse.wheel({ deltaY: -100 });
    await page.mouse.wheel({ deltaY: -100 });
    assert.equal(await pageIndex(), '0', 'no page before the first');
    await page.close();
});
