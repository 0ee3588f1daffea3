// The README's pictures of both programs on a phone (390 × 844 CSS pixels, touch, and the same
// phone turned to landscape), from headless Chromium, each set by taps as a user sets it:
// subnet.html with the worked example (class C, 2 subnet bits, host 199.0.0.77) on "Main", and
// its second subnet on "Subnet Details"; subnet.html practising, an exercise answered and
// checked; slider.html with a subnetted class C address, and its help window. A page is taken whole, as it scrolls, at the phone's own viewport (a taller one
// would be a screen the page lays out otherwise); a window over the page as the screen shows it.
// Usage: node phone-screenshots.mjs SITE DIR [LANG]
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { pageAddress, screenshotArgs } from './lib/screenshot-args.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';

const { site, dir, lang } = screenshotArgs('phone-screenshots.mjs');

const portrait = [390, 844];
const landscape = [844, 390];

async function open(browser, file, [width, height]) {
    const page = await browser.newPage();
    await page.bringToFront(); // the page typed into is the one with the focus
    const cdp = await emulatePhone(page, width, height, { deviceScaleFactor: 1 });
    const s = await SubnetPage.open(page, pageAddress(server, file, lang));
    return { page, s, touch: new Touch(cdp), cdp, width };
}

// With no field focused (no caret, no ring): the whole page, or what the screen shows.
async function save({ page, cdp, width }, file, { whole = true } = {}) {
    await page.evaluate(() => {
        document.activeElement?.blur();
        getSelection().removeAllRanges();
        scrollTo(0, 0);
    });
    await settle(page);
    const height = await page.evaluate(() => document.scrollingElement.scrollHeight);
    const options = whole ? { captureBeyondViewport: true, clip: { x: 0, y: 0, width, height, scale: 1 } } : {};
    const { data } = await cdp.send('Page.captureScreenshot', { format: 'png', ...options });
    await writeFile(join(dir, file), Buffer.from(data, 'base64'));
    console.log(join(dir, file));
}

const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

async function tapTimes(touch, el, times) {
    for (let i = 0; i < times; ++i) await touch.tapAt(el);
}

// The worked example, typed into the fields a tap selects.
async function workedExample(browser, size) {
    const subnet = await open(browser, 'subnet.html', size);
    for (const [name, value] of [['SubnetBitsSpinEdit', '2'], ['HostSpinEdit4', '77']]) {
        await subnet.touch.tapAt(await (await subnet.s.element(name)).$('input'));
        await settle(subnet.page); // the page keeps the field in view with the results: the next tap aims after that
        await subnet.s.typeAtCaret(value);
    }
    return subnet;
}

// The exercise of the desktop's picture, answered by taps and typing as there, and checked.
async function practising(browser, size) {
    const subnet = await open(browser, 'subnet.html#practice&net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&ask=counts,mask', size);
    const answers = [['SubnetMaskEdit', '255.255.240.0'], ['NumberOfSubnetsEdit', '16'], ['NumberOfHostsPerSubnetEdit', '4096'], ['UseableSubnetsEdit', '14']];
    for (const [name, value] of answers) {
        await subnet.touch.tapAt(await (await subnet.s.element(name)).$('input'));
        await settle(subnet.page);
        await subnet.s.typeAtCaret(value);
    }
    await subnet.touch.tapAt(await subnet.s.element('CheckButton'));
    return subnet;
}

async function subnettedSlider(browser, size) {
    const slider = await open(browser, 'slider.html', size);
    const { s, touch } = slider;
    await touch.tapAt((await (await s.element('ClassSelect')).$$('[role="radio"]'))[2]);
    await touch.tapAt(await s.element('Subnetted'));
    const addLine = async (name) => (await s.element(name)).$('.sb-add');
    await tapTimes(touch, await addLine('SecondOctet'), 3);
    await tapTimes(touch, await addLine('FourthOctet'), 77);
    await tapTimes(touch, await addLine('BorrowedBits'), 1);
    return slider;
}

// The slider's practice: a task from its link, set with taps on the bars' arrows, and checked;
// the verdict names the part still wrong.
async function sliderPractising(browser, size) {
    const slider = await open(browser, 'slider.html#practice&task=broadcast&net=192.168.1.0&bits=2&subnet=1', size);
    const { s, touch } = slider;
    await touch.tapAt((await (await s.element('ClassSelect')).$$('[role="radio"]'))[2]);
    await touch.tapAt(await s.element('Subnetted'));
    const addLine = async (name) => (await s.element(name)).$('.sb-add');
    await tapTimes(touch, await addLine('SecondOctet'), 168);
    await tapTimes(touch, await addLine('thirdoctet'), 1);
    await tapTimes(touch, await addLine('FourthOctet'), 120);
    await touch.tapAt(await s.element('CheckButton'));
    return slider;
}

await mkdir(dir, { recursive: true });
const server = await serve(site);
const browser = await launch();
try {
    const subnet = await workedExample(browser, portrait);
    await save(subnet, 'phone-subnet.png');
    await subnet.touch.tapAt((await (await subnet.s.element('TabbedNotebook1')).$$('[role="tab"]'))[1]);
    await tapTimes(subnet.touch, await (await subnet.s.element('SelectASubnetSpinEdit')).$('.spin-button.up'), 2);
    await save(subnet, 'phone-subnet-details.png', { whole: false });
    await subnet.page.close();
    await save(await workedExample(browser, landscape), 'phone-subnet-landscape.png');
    await save(await practising(browser, portrait), 'phone-subnet-practice.png');

    const slider = await subnettedSlider(browser, portrait);
    await save(slider, 'phone-slider.png');
    const { page, touch } = slider;
    await touch.tapAt(await page.$('.menu-title[data-name="Help1"]'));
    await touch.tapAt(await page.$('.menu-popup.open .menu-item[data-name="SubnetCalculator1"]'));
    await save(slider, 'phone-slider-help.png', { whole: false });
    await save(await subnettedSlider(browser, landscape), 'phone-slider-landscape.png');
    await save(await sliderPractising(browser, portrait), 'phone-slider-practice.png');
} finally {
    await browser.close();
    await server.close();
}
