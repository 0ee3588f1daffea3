// Both programs on a phone (390 × 844 CSS pixels, touch, as Chromium emulates one): the phone
// layout with legible text, targets a finger can hit and nothing wider than the screen, every
// kind of control worked by real touch events, typing, and the focus ring; and on a desktop's
// viewport the design's layout, unchanged.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch, measureLayout, focusRing } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';


const served = servedSite();

// A program's page on a phone of width × height; s drives it by the controls' names.
async function openPhone(file, width = 390, height = 844) {
    const page = await served.browser.newPage();
    const cdp = await emulatePhone(page, width, height);
    const s = await SubnetPage.open(page, served.server.url + file);
    return { page, s, touch: new Touch(cdp) };
}

const text = (s, name) => s.text(name);
const position = async (s, name) => Number(await (await s.element(name)).evaluate((el) => el.getAttribute('aria-valuenow')));
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const doubleTapTime = 400; // Chromium's, 300 ms, and a margin
// Until the page has stopped scrolling (a swipe flings on after the finger leaves), then at the top.
async function scrollToTop(page) {
    await page.evaluate(async () => {
        const frame = () => new Promise((done) => requestAnimationFrame(done));
        for (let last = NaN, still = 0; still < 5; ) {
            await frame();
            still = scrollY === last ? still + 1 : 0;
            last = scrollY;
        }
        scrollTo(0, 0);
    });
}
const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

function assertPhoneLayout(m, where) {
    assert.equal(m.layout, 'phone', `${where}: the phone layout`);
    assert.ok(m.smallestText.size >= 12, `${where}: text of ${m.smallestText.size}px in ${m.smallestText.where}`);
    assert.deepEqual(m.small, [], `${where}: every target at least 44 × 44 and uncovered`);
    assert.deepEqual(m.clipped, [], `${where}: no text cut by its box`);
    assert.deepEqual(m.wide, [], `${where}: nothing out of the screen at the side`);
    assert.deepEqual(m.sideways, [], `${where}: nothing scrolls sideways`);
    assert.ok(m.pageWidth <= m.viewportWidth, `${where}: the page is ${m.pageWidth}px wide on ${m.viewportWidth}`);
}

test('subnet on a phone: legible, nothing cut, every target a finger wide, no wider than the screen, on both pages, in the about box and practising', async () => {
    for (const [width, height] of [[390, 844], [360, 640]]) {
        const at = `${width}×${height}`;
        const { page, s, touch } = await openPhone('subnet.html#net=199.0.0.0&bits=2&host=199.0.0.77', width, height);
        assertPhoneLayout(await measureLayout(page), `${at} Main`);
        await touch.tapAt((await (await s.element('TabbedNotebook1')).$$('[role="tab"]'))[1]);
        assert.equal(await s.pageIndex('TabbedNotebook1'), 1, 'a tap on a tab turns the page');
        assertPhoneLayout(await measureLayout(page), `${at} Subnet Details, no subnet chosen`);
        const rowHeight = () => page.$eval('[data-control="SubnetStringGrid"] tbody tr', (row) => row.getBoundingClientRect().height);
        const empty = await rowHeight();
        await touch.tapAt(await (await s.element('SelectASubnetSpinEdit')).$('.spin-button.up'));
        assert.equal((await s.cells('SubnetStringGrid'))[1][1], '199.000.000.000', 'subnet 1 listed');
        assertPhoneLayout(await measureLayout(page), `${at} Subnet Details, subnet 1`);
        assert.ok(empty > 40 && Math.abs((await rowHeight()) - empty) < 1, `${at}: an empty row is ${empty}px high, a listed one ${await rowHeight()}px`);
        await touch.tapAt((await (await s.element('TabbedNotebook1')).$$('[role="tab"]'))[0]);
        await touch.tapAt(await s.element('AboutButton'));
        assert.ok(await s.modal('AboutBox'), 'a tap on About opens the about box');
        assertPhoneLayout(await measureLayout(page), `${at} the about box`);
        await touch.tapAt(await s.element('OKButton'));
        assert.equal(await s.visible('AboutBox'), false, 'a tap on OK closes it');
        // The bar holds the practice buttons and the score as well.
        await touch.tapAt(await s.element('PracticeButton'));
        assert.equal(await s.visible('CheckButton'), true, 'a tap on Practice starts practising');
        assertPhoneLayout(await measureLayout(page), `${at} practising`);
        await page.close();
    }
});

test('subnetslider on a phone: legible, nothing cut, every target a finger wide, no wider than the screen, with its menus and windows', async () => {
    for (const [width, height] of [[390, 844], [360, 640]]) {
        const at = `${width}×${height}`;
        const { page, s, touch } = await openPhone('slider.html#ip=192.168.1.77&class=24', width, height);
        await touch.tapAt(await s.element('Subnetted'));
        assert.equal(await s.visible('Status'), true, 'a tap on the check box turns subnetting on');
        assertPhoneLayout(await measureLayout(page), `${at} the main window`);
        for (const [menu, item, form] of [['Help', 'Subnet Calculator', 'BriefHelp'], ['Help', 'About', 'aboutform']]) {
            const title = await page.evaluateHandle((t) => [...document.querySelectorAll('.menu-title')].find((el) => el.textContent === t), menu);
            await touch.tapAt(title);
            await settle(page);
            assertPhoneLayout(await measureLayout(page), `${at} the ${menu} menu open`);
            const entry = await page.evaluateHandle((t) => [...document.querySelectorAll('.menu-popup.open .menu-item')].find((el) => el.textContent === t), item);
            await touch.tapAt(entry);
            assert.equal(await s.visible(form), true, `${menu} > ${item} shows ${form}`);
            assertPhoneLayout(await measureLayout(page), `${at} ${form}`);
            await touch.tapAt(await page.$(`[data-form="${form}"] [data-control="Button1"]`));
            assert.equal(await s.visible(form), false, `Close hides ${form}`);
        }
        await page.close();
    }
});

// The windows besides the main one are sheets across the screen, and the help's lines, which
// the design breaks where its window is narrow, flow as paragraphs in the width there is.
test('the help window is a sheet as wide as the screen, its design lines flowing as paragraphs', async () => {
    const { page, s, touch } = await openPhone('slider.html');
    await touch.tapAt(await page.evaluateHandle(() => [...document.querySelectorAll('.menu-title')].find((el) => el.textContent === 'Help')));
    await settle(page);
    await touch.tapAt(await page.evaluateHandle(() => [...document.querySelectorAll('.menu-popup.open .menu-item')].find((el) => el.textContent === 'Subnet Calculator')));
    const sheet = await (await s.element('BriefHelp')).evaluate((w) => w.getBoundingClientRect().toJSON());
    assert.deepEqual([sheet.left, sheet.right, sheet.bottom], [0, 390, 844], 'across the screen at its foot');
    // Where a line's text stands, line by line.
    const lines = (name) =>
        page.$eval(`[data-form="BriefHelp"] [data-control="${name}"]`, (el) => {
            const range = document.createRange();
            range.selectNodeContents([...el.childNodes].find((n) => n.nodeType === Node.TEXT_NODE));
            return [...range.getClientRects()].map((r) => ({ top: Math.round(r.top), right: r.right, left: r.left }));
        });
    const [first, second, third] = [await lines('Label1'), await lines('Label2'), await lines('Label3')];
    // "...change the IP address" then "that you wish to examine." on the same line.
    assert.equal(second[0].top, first.at(-1).top, 'the second design line goes on from the first');
    assert.ok(second[0].left > first.at(-1).right - 1, 'after it');
    assert.ok(third[0].top > second.at(-1).top + 20, 'a new paragraph where the design leaves a blank line');
    await page.close();
});

test('a landscape phone takes the phone layout; a desktop viewport and a tablet the design', async () => {
    for (const [file, width, height, layout] of [
        ['subnet.html', 844, 390, 'phone'],
        ['slider.html', 844, 390, 'phone'],
        ['subnet.html', 768, 1024, 'desktop'],
        ['slider.html', 768, 1024, 'desktop'],
    ]) {
        const { page, s } = await openPhone(file, width, height);
        const m = await measureLayout(page);
        assert.equal(m.layout, layout, `${file} on ${width}×${height}`);
        if (layout === 'phone') {
            assertPhoneLayout(m, `${file} on ${width}×${height}`);
            // Two columns: the second beside the first, from the top.
            const [first, second] = file === 'subnet.html' ? ['IPSpinEdit1', 'HostSpinEdit1'] : ['FirstOctet', 'snpanel'];
            const box = async (name) => (await s.element(name)).boundingBox();
            const [a, b] = [await box(first), await box(second)];
            assert.ok(b.x > width / 2 && b.y < a.y + a.height, `${file} on ${width}×${height}: ${second} beside ${first}`);
        }
        await page.close();
    }
});

test('a thumb is dragged by touch from its minimum to the end and back from its maximum', async () => {
    const { page, s, touch } = await openPhone('slider.html');
    const thumbMiddle = () =>
        page.$eval('[data-control="SecondOctet"] .sb-thumb', (t) => {
            const r = t.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        });
    const bar = await (await s.element('SecondOctet')).boundingBox();
    assert.equal(await position(s, 'SecondOctet'), 0);
    let at = await thumbMiddle();
    await touch.start(at.x, at.y);
    await touch.move(at.x, at.y, bar.x + bar.width + 20, at.y);
    await touch.end();
    assert.equal(await position(s, 'SecondOctet'), 255, 'dragged from 0 past the end');
    assert.equal(await text(s, 'oct2dec'), '255');
    at = await thumbMiddle();
    await touch.start(at.x, at.y);
    await touch.move(at.x, at.y, bar.x + bar.width / 2, at.y);
    await settle(page); // moves reach the page with its frames
    const half = await position(s, 'SecondOctet');
    assert.ok(Math.abs(half - 128) <= 3, `half way along is half the range, not ${half}`);
    await touch.move(bar.x + bar.width / 2, at.y, bar.x - 20, at.y);
    await touch.end();
    assert.equal(await position(s, 'SecondOctet'), 0, 'dragged from 255 back past the start');
    await page.close();
});

test('a vertical swipe that starts on a bar scrolls the page and leaves the bar as it was; a horizontal one moves the thumb', async () => {
    for (const [width, height] of [[390, 844], [360, 640]]) {
        const { page, s, touch } = await openPhone('slider.html#ip=130.168.1.7&subnetted=1', width, height);
        const where = `${width}×${height}`;
        const scrolled = () => page.evaluate(() => scrollY);
        const bar = await (await s.element('SecondOctet')).boundingBox();
        const middle = bar.y + bar.height / 2;
        const thumb = await page.$eval('[data-control="SecondOctet"] .sb-thumb', (t) => {
            const r = t.getBoundingClientRect();
            return r.left + r.width / 2;
        });
        // From the thumb, an arrow and the trough, up the screen with a little drift sideways.
        for (const [part, x] of [['the thumb', thumb], ['the left arrow', bar.x + 20], ['the trough', bar.x + bar.width - 80]]) {
            await scrollToTop(page);
            await touch.start(x, middle);
            await touch.move(x, middle, x + 6, middle - 200, 10);
            await touch.end();
            await settle(page);
            assert.ok((await scrolled()) > 100, `${where}: a swipe up from ${part} scrolls the page, by ${await scrolled()}px`);
            assert.equal(await position(s, 'SecondOctet'), 168, `${where}: a swipe up from ${part} leaves the bar`);
        }
        await scrollToTop(page);
        await touch.start(thumb, middle);
        await touch.move(thumb, middle, thumb + 60, middle + 4, 10);
        await touch.end();
        assert.ok((await position(s, 'SecondOctet')) > 168, `${where}: a swipe along the bar from its thumb moves the thumb`);
        assert.equal(await scrolled(), 0, `${where}: and does not scroll the page`);
        await page.close();
    }
});

test('on a tablet the small bar of the design takes a finger: its thumb at 0 is dragged by a touch beside and below it', async () => {
    const { page, s, touch } = await openPhone('slider.html', 768, 1024);
    assert.equal((await measureLayout(page)).layout, 'desktop');
    const thumb = await page.$eval('[data-control="SecondOctet"] .sb-thumb', (t) => t.getBoundingClientRect().toJSON());
    // On the arrow beside the thumb, and 12 px under the 8-px bar.
    const x = thumb.left - 5;
    const y = thumb.bottom + 12;
    await touch.start(x, y);
    await touch.move(x, y, x + 30, y);
    await touch.end();
    assert.ok((await position(s, 'SecondOctet')) > 60, 'the thumb moved with the finger');
    await page.close();
});

test('taps on the arrows and the trough of a bar, the radio items and the spin buttons step through the model', async () => {
    const slider = await openPhone('slider.html');
    const bar = await (await slider.s.element('FourthOctet')).boundingBox();
    const y = bar.y + bar.height / 2;
    await slider.touch.tap(bar.x + bar.width - 6, y);
    assert.equal(await position(slider.s, 'FourthOctet'), 1, 'the right arrow steps up');
    await slider.touch.tap(bar.x + bar.width * 0.75, y);
    assert.equal(await position(slider.s, 'FourthOctet'), 2, 'the trough pages up by its step');
    await slider.touch.tap(bar.x + 6, y);
    assert.equal(await position(slider.s, 'FourthOctet'), 1, 'the left arrow steps down');
    const items = await (await slider.s.element('ClassSelect')).$$('[role="radio"]');
    await slider.touch.tapAt(items[2]);
    assert.equal(await text(slider.s, 'oct1min'), '192', 'a tap on /24 chooses class C');
    await slider.page.close();

    const { page, s, touch } = await openPhone('subnet.html');
    const up = await (await s.element('IPSpinEdit2')).$('.spin-button.up');
    await touch.tapAt(up);
    await touch.tapAt(up);
    assert.equal(await text(s, 'IPSpinEdit2'), '2', 'two taps on up');
    assert.equal(await text(s, 'HostSpinEdit2'), '2', 'and the host address follows');
    await touch.tapAt(await (await s.element('IPSpinEdit2')).$('.spin-button.down'));
    assert.equal(await text(s, 'IPSpinEdit2'), '1', 'a tap on down');
    assert.equal(await page.$eval('.spin-button', (b) => getComputedStyle(b).touchAction), 'manipulation', 'no double-tap zoom');
    await page.close();
});

test('typing into a field tapped on the phone goes through the model', async () => {
    const { page, s, touch } = await openPhone('subnet.html');
    await touch.tapAt(await (await s.element('IPSpinEdit1')).$('input'));
    assert.equal(await s.focused(), 'IPSpinEdit1');
    await s.press('Ctrl+A');
    await s.typeAtCaret('10');
    assert.equal(await text(s, 'NetworkClassEdit'), 'A');
    assert.equal(await text(s, 'SubnetBitsAvailableEdit'), '22');
    await page.close();
});

test('a tap into a number field selects its whole text, so that a digit typed replaces it; a click puts the caret where it lands', async () => {
    for (const [width, height] of [[390, 844], [360, 640]]) {
        const { page, s, touch } = await openPhone('subnet.html', width, height);
        const where = `${width}×${height}`;
        const selection = (input) => input.evaluate((i) => [i.selectionStart, i.selectionEnd, i.value.length]);
        for (const [name, typed] of [['IPSpinEdit2', '5'], ['SubnetBitsSpinEdit', '3']]) {
            const input = await (await s.element(name)).$('input');
            await touch.tapAt(input);
            assert.equal(await s.focused(), name, `${where}: the tap gives ${name} the focus`);
            const [start, end, length] = await selection(input);
            assert.ok(length > 0 && start === 0 && end === length, `${where}: ${name} has its whole text selected, not ${start}..${end}`);
            await s.typeAtCaret(typed);
            assert.equal(await text(s, name), typed, `${where}: ${name} takes the digit in place of its number`);
            await pause(doubleTapTime); // a tap soon after the first is a double tap, which selects a word
            await touch.tapAt(input);
            const [from, to] = await selection(input);
            assert.equal(from, to, `${where}: a tap in the focused ${name} puts the caret`);
        }
        assert.equal(await text(s, 'HostSpinEdit2'), '5', `${where}: the host address follows the network's`);
        assert.equal(await text(s, 'NumberOfSubnetsEdit'), '8', `${where}: three bits make eight subnets`);
        // The mouse, on the same page: the caret where the pointer lands, the text as it was.
        const octet = await (await s.element('HostSpinEdit3')).$('input');
        await octet.evaluate((i) => i.scrollIntoView({ block: 'center' }));
        const box = await octet.boundingBox();
        await page.mouse.click(box.x + 2, box.y + box.height / 2);
        await settle(page); // the browser's selection reaches the model after the click
        assert.equal(await s.focused(), 'HostSpinEdit3');
        const [start, end] = await selection(octet);
        assert.equal(start, end, `${where}: a click selects nothing`);
        await page.close();
    }
});

// What follows from the network address and the subnet bits stays in sight while they are
// typed: the class, the mask, the counts and the host's split, whether the page was at its top
// or scrolled down to the foot before the tap.
test('the main results stay on the screen while an octet of the network address or the subnet bits has the focus', async () => {
    const results = ['NetworkClassEdit', 'SubnetMaskEdit', 'NumberOfSubnetsEdit', 'UseableSubnetsEdit', 'NumberOfHostsPerSubnetEdit',
        'UseableHostsEdit', 'HostNetworkPortionInDecimalEdit', 'HostHostPortionInDecimalEdit'];
    for (const [width, height] of [[390, 844], [360, 640]]) {
        const { page, s, touch } = await openPhone('subnet.html#net=199.0.0.0&bits=2&host=199.0.0.77', width, height);
        const outOfSight = (names) =>
            page.evaluate((names) => names.filter((name) => {
                const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
                return r.top < 0 || r.bottom > innerHeight;
            }), names);
        for (const name of ['IPSpinEdit1', 'IPSpinEdit3', 'IPSpinEdit4', 'SubnetBitsSpinEdit']) {
            for (const from of ['top', 'foot']) {
                await page.evaluate((foot) => scrollTo(0, foot ? document.scrollingElement.scrollHeight : 0), from === 'foot');
                await touch.tapAt(await (await s.element(name)).$('input'));
                await settle(page);
                assert.equal(await s.focused(), name);
                assert.deepEqual(await outOfSight([name, ...results]), [], `${width}×${height}, ${name} tapped from the ${from} of the page`);
                await s.typeAtCaret(name === 'SubnetBitsSpinEdit' ? '3' : '1');
                await settle(page);
                assert.deepEqual(await outOfSight([name, ...results]), [], `${width}×${height}, ${name} typed into`);
                await pause(doubleTapTime);
            }
        }
        await page.close();
    }
});

test('the number fields bring up the numeric keyboard, with "." on it for the octets', async () => {
    const { page, s } = await openPhone('subnet.html');
    const mode = async (name) => (await (await s.element(name)).$('input')).evaluate((i) => i.inputMode);
    for (const name of ['IPSpinEdit1', 'IPSpinEdit4', 'HostSpinEdit1', 'HostSpinEdit4']) assert.equal(await mode(name), 'decimal', name);
    for (const name of ['SubnetBitsSpinEdit', 'SelectASubnetSpinEdit']) assert.equal(await mode(name), 'numeric', name);
    await page.close();
});

test('the focus shows as a 2-px ring of 3:1 contrast on every kind, in both layouts', async () => {
    for (const [width, height] of [[390, 844], [1024, 768]]) {
        for (const [file, names] of [
            ['subnet.html', ['ExitButton', 'TabbedNotebook1', 'IPSpinEdit1', 'NetworkIPInBinaryEdit', 'SelectASubnetSpinEdit', 'SubnetStringGrid']],
            ['slider.html', ['FirstOctet', 'ClassSelect', 'Subnetted']],
        ]) {
            const { page, s } = await openPhone(file, width, height);
            for (const name of names) {
                if (name === 'SelectASubnetSpinEdit') await s.clickTab(1);
                await (await s.element(name)).evaluate((el) => (el.matches('input, button, [tabindex]') ? el : el.querySelector('input, [tabindex="0"]')).focus());
                const ring = await focusRing(page);
                assert.ok(ring.width >= 2, `${file} ${width}px: ${ring.name} has a ring of ${ring.width}px`);
                assert.ok(ring.contrast >= 3, `${file} ${width}px: ${ring.name} ring contrast ${ring.contrast.toFixed(2)}`);
            }
            await page.close();
        }
    }
});

test('on a desktop viewport the windows keep the design: places, sizes and no scaling', async () => {
    const page = await served.browser.newPage();
    const subnet = await SubnetPage.open(page, served.server.url + 'subnet.html');
    const inParent = (name) =>
        subnet.element(name).then((el) =>
            el.evaluate((el) => {
                const r = el.getBoundingClientRect();
                const p = el.parentElement.getBoundingClientRect();
                return [Math.round(r.left - p.left), Math.round(r.top - p.top), Math.round(r.width), Math.round(r.height)];
            }),
        );
    assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), undefined);
    assert.deepEqual(await inParent('IPSpinEdit1'), [8, 28, 57, 30]);
    assert.deepEqual(await inParent('NetworkIPInBinaryEdit'), [308, 32, 300, 24]);
    assert.deepEqual(await inParent('ExitButton'), [540, 4, 87, 37]);
    assert.equal(await (await subnet.element('SubnetForm')).evaluate((w) => w.getBoundingClientRect().width), 638, 'not scaled');
    await page.goto(served.server.url + 'slider.html');
    await subnet.awaitReady();
    // The worked example of the slider's layout: a 500-px window puts the class group at 377.
    assert.deepEqual(await inParent('FirstOctet'), [1, 30, 94, 8]);
    assert.deepEqual(await inParent('FourthOctet'), [287, 30, 89, 8]);
    assert.equal((await inParent('ClassSelect'))[0], 377);
    await page.close();
});

// A viewport the main window fits, but not at its designed place: the desktop moves left and up
// until the window stands 8 px inside it, and again as the viewport changes; a pixel less than
// the window and that margin round it, and the page takes the phone layout.
test('a viewport too small for the main window\'s place moves the desktop in, one too small for its size takes the phone layout', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'slider.html');
        const win = await s.element('Snform');
        const [left, top, width, height] = await win.evaluate((w) => [w.offsetLeft, w.offsetTop, w.offsetWidth, w.offsetHeight]);
        assert.ok(left > 8 && top > 8, `designed at ${left}, ${top}`);
        for (const [w, h, layout] of [[width + 16, height + 16, null], [width + 40, height + 30, null], [width + 15, height + 16, 'phone']]) {
            await page.setViewport({ width: w, height: h });
            await settle(page);
            const shown = await page.evaluate(() => [document.documentElement.dataset.layout ?? null, document.documentElement.clientWidth, document.documentElement.clientHeight]);
            assert.equal(shown[0], layout, `${w}×${h}: ${shown}`);
            if (layout) continue;
            // Its right and bottom edges 8 px inside: the designed place is further out.
            const box = await win.evaluate((el) => el.getBoundingClientRect().toJSON());
            assert.deepEqual([box.right, box.bottom, box.width, box.height], [w - 8, h - 8, width, height], `${w}×${h}`);
        }
    } finally {
        await page.close();
    }
});
