// The README's pictures of both programs on a phone (390 × 844 CSS pixels, touch), from
// headless Chromium: subnet.html with the worked example (class C, 2 subnet
// bits, host 199.0.0.77) on "Main", and slider.html with a subnetted class C address, each the
// whole page as it scrolls. Usage: node phone-screenshots.mjs SITE DIR
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';

const [site, dir] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !dir) {
    console.error('usage: node phone-screenshots.mjs SITE DIR');
    process.exit(2);
}

async function open(browser, file) {
    const page = await browser.newPage();
    const cdp = await emulatePhone(page, 390, 844, { deviceScaleFactor: 1 });
    const s = await SubnetPage.open(page, new URL(file, server.url).href);
    return { page, s, touch: new Touch(cdp), cdp };
}

// The whole page, on a screen as high as the page, with no field focused (no caret, no ring).
async function save({ page, cdp }, file) {
    await page.evaluate(() => {
        document.activeElement?.blur();
        getSelection().removeAllRanges();
    });
    const height = await page.evaluate(() => document.scrollingElement.scrollHeight);
    await emulatePhone(page, 390, height, { deviceScaleFactor: 1, cdp });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
    await writeFile(join(dir, file), Buffer.from(data, 'base64'));
    console.log(join(dir, file));
}

async function tapTimes(touch, el, times) {
    for (let i = 0; i < times; ++i) await touch.tapAt(el);
}

await mkdir(dir, { recursive: true });
const server = await serve(site);
const browser = await launch();
try {
    const subnet = await open(browser, 'subnet.html');
    for (const [name, value] of [['SubnetBitsSpinEdit', '2'], ['HostSpinEdit4', '77']]) {
        await subnet.touch.tapAt(await (await subnet.s.element(name)).$('input'));
        await subnet.s.press('Ctrl+A');
        await subnet.s.typeAtCaret(value);
    }
    await save(subnet, 'phone-subnet.png');

    const slider = await open(browser, 'slider.html');
    const { s, touch } = slider;
    await touch.tapAt((await (await s.element('ClassSelect')).$$('[role="radio"]'))[2]);
    await touch.tapAt(await s.element('Subnetted'));
    const addLine = async (name) => (await s.element(name)).$('.sb-add');
    await tapTimes(touch, await addLine('SecondOctet'), 3);
    await tapTimes(touch, await addLine('FourthOctet'), 77);
    await tapTimes(touch, await addLine('BorrowedBits'), 1);
    await save(slider, 'phone-slider.png');
} finally {
    await browser.close();
    await server.close();
}
