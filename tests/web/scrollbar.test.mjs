// A scroll bar held down, by real mouse and touch events: an arrow repeats its step while held,
// the trough pages only until the thumb reaches the pointer, and a finger does nothing until
// it has been held still, then repeats as the mouse does, and adds no tap when lifted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

const position = async (s, name) => Number(await (await s.element(name)).evaluate((el) => el.getAttribute('aria-valuenow')));
const box = async (s, name, part) => (await (await s.element(name)).$(`[data-part="${part}"]`)).boundingBox();

// Until check() holds, as the repeat's timer gets there; a few seconds are ample.
async function until(check, what) {
    for (const start = Date.now(); !(await check()); await pause(50))
        if (Date.now() - start > 5000) assert.fail(`never: ${what}`);
}

// Until the bar's position has stood still for longer than the repeat's first wait.
async function stillAt(s, name) {
    for (let last = NaN, now = await position(s, name); ; last = now, now = await position(s, name)) {
        if (now === last) return now;
        await pause(700);
    }
}

async function open(phone) {
    const page = await served.browser.newPage();
    const cdp = phone ? await emulatePhone(page, 390, 844) : null;
    if (!phone) await page.setViewport({ width: 1024, height: 768 });
    return { page, s: await SubnetPage.open(page, served.server.url + 'slider.html'), touch: cdp && new Touch(cdp) };
}

test('the mouse held on an arrow repeats its step, and held in the trough pages until the thumb is under it', async () => {
    const { page, s } = await open(false);
    const arrow = await box(s, 'FourthOctet', 'addLine');
    await page.mouse.move(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    await page.mouse.down();
    assert.equal(await position(s, 'FourthOctet'), 1, 'the first step at the press');
    await until(async () => (await position(s, 'FourthOctet')) >= 4, 'the arrow repeats');
    await page.mouse.up();
    const released = await position(s, 'FourthOctet');
    await pause(300);
    assert.equal(await position(s, 'FourthOctet'), released, 'no step after the release');

    // Beyond the thumb at 0, a few of its travel's pixels.
    const thumb = await box(s, 'SecondOctet', 'thumb');
    const x = thumb.x + thumb.width + 6;
    const y = thumb.y + thumb.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    assert.equal(await position(s, 'SecondOctet'), 1, 'the first page at the press');
    const stopped = await stillAt(s, 'SecondOctet');
    const reached = await box(s, 'SecondOctet', 'thumb');
    assert.ok(stopped > 1, `it repeated, to ${stopped}`);
    assert.ok(reached.x <= x + 1 && x - 1 < reached.x + reached.width, `the thumb stopped under the pointer: ${reached.x}..${reached.x + reached.width} at ${x}`);
    await page.mouse.up();
    await page.close();
});

test('a finger held still on an arrow or in the trough repeats from then on, and lifted adds no tap', async () => {
    const { page, s, touch } = await open(true);
    const arrow = await box(s, 'FourthOctet', 'addLine');
    await touch.start(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    assert.equal(await position(s, 'FourthOctet'), 0, 'nothing while it is not yet clear what the finger means');
    await until(async () => (await position(s, 'FourthOctet')) >= 3, 'the held arrow repeats');
    await touch.end();
    const lifted = await position(s, 'FourthOctet');
    await pause(300);
    assert.equal(await position(s, 'FourthOctet'), lifted, 'no tap at the lift, no step after it');

    // In the trough, farther from the thumb at 0 than a finger reaches.
    const [thumb, trough] = [await box(s, 'SecondOctet', 'thumb'), await box(s, 'SecondOctet', 'trough')];
    const x = thumb.x + thumb.width + (trough.x + trough.width - thumb.x - thumb.width) / 3;
    const y = thumb.y + thumb.height / 2;
    await touch.start(x, y);
    await until(async () => (await position(s, 'SecondOctet')) > 0, 'the held trough pages');
    const stopped = await stillAt(s, 'SecondOctet');
    const reached = await box(s, 'SecondOctet', 'thumb');
    assert.ok(reached.x <= x + 1 && x - 1 < reached.x + reached.width, `the thumb stopped under the finger: ${reached.x}..${reached.x + reached.width} at ${x}`);
    await touch.end();
    await pause(300);
    assert.equal(await position(s, 'SecondOctet'), stopped, 'no tap at the lift');
    await page.close();
});
