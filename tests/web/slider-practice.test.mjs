// The slider calculator's practice in the page, by real keys, the mouse and touch: File's
// Practice opens a fresh series from the keys, a task is set with key presses on the scroll
// bars and checked, the strip is whole on a phone, Stop gives back the designed window, and
// the site's entry for the slider's practice opens it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch, measureLayout } from './lib/phone.mjs';
import { SliderPage } from './slider-page.mjs';

const served = servedSite();

// The fresh seed the page would draw, fixed before it loads.
const SEED = '424242';

async function openSlider(hash = '', { seed, phone } = {}) {
    const page = await served.browser.newPage();
    if (seed) await page.evaluateOnNewDocument((s) => { globalThis.controlsTestSeed = s; }, seed);
    const cdp = phone ? await emulatePhone(page, ...phone) : null;
    const s = await SliderPage.open(page, served.server.url + 'slider.html' + hash);
    return { page, s, touch: cdp && new Touch(cdp) };
}

// What the strip and the window show, and what the address holds.
async function practiceState(s) {
    return s.page.evaluate(() => {
        const at = (name) => document.querySelector(`[data-control="${name}"]`);
        const shown = (name) => at(name).getClientRects().length > 0;
        const text = (name) => at(name).textContent.trim();
        const win = document.querySelector('[data-form="Snform"]').getBoundingClientRect();
        return {
            practising: shown('PracticePanel'),
            task: text('TaskLabel'),
            verdict: text('VerdictLabel'),
            score: text('ScoreLabel'),
            hash: location.hash,
            window: [Math.round(win.width), Math.round(win.height)],
        };
    });
}

// The texts the page's live region takes from now on.
async function listen(page) {
    await page.evaluate(() => {
        const region = document.querySelector('[data-role="announcer"]');
        window.heard = [];
        if (window.listening) return;
        window.listening = true;
        new MutationObserver(() => window.heard.push(region.textContent)).observe(region, {
            childList: true, characterData: true, subtree: true,
        });
    });
}
const heard = (page) => page.evaluate(() => window.heard.filter((t) => t.trim() !== ''));
const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

test('File > Practice from the keys starts a fresh series in a strip, and Stop gives back the designed window', async () => {
    const { page, s } = await openSlider('', { seed: SEED });
    try {
        const designed = await practiceState(s);
        assert.equal(designed.practising, false);
        await s.press('FirstOctet', 'Home', 1);
        for (const key of ['F10', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
        await settle(page);
        const started = await practiceState(s);
        assert.equal(started.practising, true);
        assert.match(started.task, /^(Class C network 2\d\d\.\d+\.\d+\.0 with 2 bits borrowed: set |Set the class of an address whose first octet is 2\d\d)/);
        assert.equal(started.score, 'Score: 0/0');
        assert.equal(started.window[0], designed.window[0]);
        assert.ok(started.window[1] > designed.window[1], 'the window grows by the strip');
        // The address holds the task, which opens it again, and nothing of the sliders.
        assert.match(started.hash, /^#practice&task=/);
        assert.doesNotMatch(started.hash, /ip=|class=|subnetted=/);
        // The same seed's series, opened by its link, states the same task.
        const again = await openSlider(`#practice&seed=${SEED}&level=c-small`);
        try {
            assert.equal((await practiceState(again.s)).task, started.task);
        } finally {
            await again.page.close();
        }
        // Tab from the last of the window's controls reaches the strip's buttons in order.
        await s.press('Subnetted', 'Tab', 4);
        assert.equal(await s.focused(), 'StopButton');
        await page.keyboard.press('Space');
        await settle(page);
        const { hash, ...stopped } = await practiceState(s);
        const { hash: _, ...before } = designed;
        assert.deepEqual(stopped, before);
        // The address follows, with the sliders' link again.
        await page.waitForFunction(() => location.hash.startsWith('#ip='), { timeout: 5000 });
    } finally {
        await page.close();
    }
});

test('a task set with key presses on the bars is checked: what is wrong, then right, said once each', async () => {
    // Subnet 1 of 192.168.1.0 with 2 bits: its broadcast address is 192.168.1.127.
    const { page, s } = await openSlider('#practice&task=broadcast&net=192.168.1.0&bits=2&subnet=1');
    try {
        assert.equal((await practiceState(s)).task, 'Class C network 192.168.1.0 with 2 bits borrowed: set the broadcast address of subnet 1');
        await s.press('ClassSelect', 'ArrowDown', 2);
        await s.press('Subnetted', 'Space', 1);
        await s.press('SecondOctet', 'ArrowRight', 168);
        await s.press('thirdoctet', 'ArrowRight', 1);
        await s.press('FourthOctet', 'ArrowRight', 126);
        await listen(page);
        await s.click('CheckButton');
        await settle(page);
        let state = await practiceState(s);
        assert.equal(state.verdict, 'The host part is wrong.');
        assert.equal(state.score, 'Score: 0/1');
        assert.deepEqual(await heard(page), ['The host part is wrong.']);

        await s.press('FourthOctet', 'ArrowRight', 1);
        await listen(page);
        await s.press('CheckButton', 'Enter', 1);
        await settle(page);
        state = await practiceState(s);
        assert.equal(state.verdict, 'Right: that is the answer.');
        assert.equal(state.score, 'Score: 1/2');
        assert.equal(await s.text('oct4dec'), '127');
        assert.deepEqual(await heard(page), ['Right: that is the answer.']);
        // The answer on the bars is not in the address.
        assert.equal(state.hash, '#practice&task=broadcast&net=192.168.1.0&bits=2&subnet=1');
    } finally {
        await page.close();
    }
});

test('on a phone the strip is whole and a finger wide: Show answer, Check and Stop by touch', async () => {
    const { page, s, touch } = await openSlider('#practice&task=last&net=172.16.0.0&bits=4&subnet=3', { phone: [390, 844] });
    try {
        const m = await measureLayout(page);
        assert.equal(m.layout, 'phone');
        assert.deepEqual(m.small, []);
        assert.deepEqual(m.clipped, []);
        assert.deepEqual(m.wide, []);
        // The strip's every part on the screen once it is scrolled to.
        const inView = await (await s.handle('PracticePanel')).evaluate((el) => {
            el.scrollIntoView({ block: 'end' });
            const r = el.getBoundingClientRect();
            return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
        });
        assert.ok(inView, 'the strip fits the screen');
        await touch.tapAt(await s.handle('ShowAnswerButton'));
        await touch.tapAt(await s.handle('CheckButton'));
        await settle(page);
        const state = await practiceState(s);
        assert.equal(state.verdict, 'Right: that is the answer.');
        assert.equal(await s.text('oct3dec'), '63');  // 0011 1111: the last host of subnet 3
        await touch.tapAt(await s.handle('StopButton'));
        await settle(page);
        assert.equal((await practiceState(s)).practising, false);
    } finally {
        await page.close();
    }
});

test('the index\'s entry for the slider\'s practice opens its fresh series', async () => {
    const page = await served.browser.newPage();
    try {
        await page.evaluateOnNewDocument((seed) => { globalThis.controlsTestSeed = seed; }, SEED);
        await page.goto(served.server.url + 'index.html');
        const entry = await page.$('a[href="slider.html#practice"]');
        const box = await entry.boundingBox();
        await Promise.all([page.waitForNavigation(), page.mouse.click(box.x + box.width / 2, box.y + box.height / 2)]);
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
        const opened = await practiceState(new SliderPage(page));
        const seeded = await openSlider(`#practice&seed=${SEED}&level=c-small`);
        try {
            assert.equal(opened.practising, true);
            assert.equal(opened.task, (await practiceState(seeded.s)).task);
        } finally {
            await seeded.page.close();
        }
    } finally {
        await page.close();
    }
});
