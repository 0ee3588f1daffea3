// The Subnet Details grid in the page, where only a real window shows it: its heading row
// stays in view while the rows scroll under it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';


const served = servedSite();

test('the heading row stays in view as PageDown scrolls the rows', async () => {
    const page = await served.browser.newPage();
    const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
    await s.type('SubnetBitsSpinEdit', '2');
    await s.clickTab(1);
    await s.type('SelectASubnetSpinEdit', '2');
    await page.click('[data-control="SubnetStringGrid"]');
    const where = () =>
        page.$eval('[data-control="SubnetStringGrid"]', (grid) => ({
            scrolled: grid.scrollTop,
            gap: grid.querySelector('thead th').getBoundingClientRect().top - grid.getBoundingClientRect().top,
            heading: grid.querySelector('thead th').textContent,
        }));
    const before = await where();
    await page.keyboard.press('PageDown');
    await page.keyboard.press('PageDown');
    // The browser scrolls smoothly: the rows have moved once they stand still for a few frames.
    await page.waitForFunction(() => {
        const top = document.querySelector('[data-control="SubnetStringGrid"]').scrollTop;
        const still = top > 0 && top === window.lastScrollTop;
        window.stillFrames = still ? (window.stillFrames ?? 0) + 1 : 0;
        window.lastScrollTop = top;
        return window.stillFrames >= 3;
    }, { polling: 'raf', timeout: 5000 });
    const after = await where();
    assert.ok(after.scrolled > before.scrolled, 'PageDown scrolls the rows');
    assert.equal(after.heading, 'Host');
    assert.ok(Math.abs(after.gap - before.gap) < 1, `the heading stays where it was (${before.gap} then ${after.gap})`);
    await page.close();
});
