// The slider page's bars, its class group and its check box as a user and a screen reader meet
// them, with real mouse and key events: a dropped thumb stands at the nearest position, each bar
// tells its value as it moves, the class group is one Tab stop, its checked item, and a held
// Space toggles the check box once, which makes the borrowed-bits bar a stop.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SliderPage } from './slider-page.mjs';

const served = servedSite();

async function withSlider(body) {
    const page = await served.browser.newPage();
    try {
        await body(await SliderPage.open(page, served.server.url + 'slider.html'), page);
    } finally {
        await page.close();
    }
}

// The bar's value as a screen reader reads it, and the figure the window shows beside it.
async function told(s, bar, label) {
    return (await s.handle(bar)).evaluate(
        (el, label) => ({
            now: el.getAttribute('aria-valuenow'),
            min: el.getAttribute('aria-valuemin'),
            max: el.getAttribute('aria-valuemax'),
            shown: document.querySelector(`[data-control="${label}"]`).textContent.trim(),
        }),
        label,
    );
}

test('a thumb dropped between two positions stands at the nearer one', () =>
    withSlider(async (s, page) => {
        await s.click('Subnetted');
        assert.equal(await s.position('BorrowedBits'), 2);
        // One position's length along the trough, in the page's pixels.
        const step = await (await s.handle('BorrowedBits')).evaluate((el) => {
            const trough = el.querySelector('[data-part="trough"]').getBoundingClientRect();
            const thumb = el.querySelector('[data-part="thumb"]').getBoundingClientRect();
            return (trough.width - thumb.width) / (Number(el.getAttribute('aria-valuemax')) - Number(el.getAttribute('aria-valuemin')));
        });
        assert.ok(step >= 4, `a position is ${step} px, too short to drop the thumb between two`);
        let expected = 2;
        for (const [positions, moved] of [[0.7, 1], [0.3, 0], [2.6, 3], [-1.4, -1], [-0.6, -1]]) {
            const from = await s.thumbCentre('BorrowedBits');
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            await page.mouse.move(from.x + positions * step, from.y, { steps: 8 });
            await page.mouse.up();
            expected += moved;
            assert.equal(await s.position('BorrowedBits'), expected, `dragged by ${positions} of a position`);
            assert.equal((await s.text('borrowed')).trim(), `Bits Borrowed = ${expected}`);
        }
    }));

test('each bar tells a screen reader its value as it moves, by keys and by the mouse', () =>
    withSlider(async (s) => {
        assert.deepEqual(await told(s, 'SecondOctet', 'oct2dec'), { now: '0', min: '0', max: '255', shown: '0' });
        assert.deepEqual(await told(s, 'FirstOctet', 'oct1dec'), { now: '1', min: '1', max: '126', shown: '1' });
        await s.press('SecondOctet', 'ArrowRight', 3);
        assert.deepEqual(await told(s, 'SecondOctet', 'oct2dec'), { now: '3', min: '0', max: '255', shown: '3' });
        await s.pressFocused('End', 1);
        assert.deepEqual(await told(s, 'SecondOctet', 'oct2dec'), { now: '255', min: '0', max: '255', shown: '255' });
        await s.clickBarPart('FourthOctet', 'addLine');
        assert.deepEqual(await told(s, 'FourthOctet', 'oct4dec'), { now: '1', min: '0', max: '255', shown: '1' });
        // A new class gives the first octet new limits, and the bar tells those too.
        await s.press('ClassSelect', 'ArrowDown', 1);
        assert.deepEqual(await told(s, 'FirstOctet', 'oct1dec'), { now: '128', min: '128', max: '191', shown: '128' });
    }));

test('the class group is one Tab stop, its checked item, wherever the arrows take the choice', () =>
    withSlider(async (s) => {
        const stops = () =>
            s.handle('ClassSelect').then((h) =>
                h.evaluate((el) => [...el.querySelectorAll('[role="radio"]')].map((item) => item.tabIndex >= 0)),
            );
        assert.deepEqual(await stops(), [true, false, false]);
        for (const [key, index] of [['ArrowDown', 1], ['ArrowDown', 2], ['ArrowUp', 1]]) {
            await s.press('ClassSelect', key, 1);
            assert.equal(await s.itemIndex('ClassSelect'), index);
            assert.deepEqual(await stops(), [0, 1, 2].map((i) => i === index), `after ${key}`);
        }
    }));

test('Space held down on the check box toggles it once, however long the key repeats', () =>
    withSlider(async (s, page) => {
        // The borrowed-bits bar is in the page's order of stops only while it is enabled.
        const barStop = () =>
            s.handle('BorrowedBits').then((h) => h.evaluate((el) => (el.matches('[role="slider"]') ? el : el.querySelector('[role="slider"]')).tabIndex >= 0));
        assert.equal(await barStop(), false);
        await s.press('Subnetted', 'Space', 0);
        for (let i = 0; i < 4; ++i) await page.keyboard.down('Space');  // the later ones repeat
        await page.keyboard.up('Space');
        assert.equal(await s.checked('Subnetted'), true);
        assert.equal(await s.enabled('BorrowedBits'), true);
        assert.equal(await barStop(), true);
    }));
