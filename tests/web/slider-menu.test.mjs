// subnetslider's menu bar in the page by real keys and the mouse: which menu shows open and
// where the focus is after each sequence, what is chosen, and the focus back where it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SliderPage } from './slider-page.mjs';

const served = servedSite();

async function withSlider(body) {
    const page = await served.browser.newPage();
    try {
        const s = await SliderPage.open(page, served.server.url + 'slider.html');
        await body(s, page);
    } finally {
        await page.close();
    }
}

// The bar as the page shows it: "-" when the focus is not in it, the focused title ("File"),
// the open menu ("Help>" on its title, "Help>About" on an item), and the control or window
// that has the focus otherwise.
async function shown(s) {
    await s.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    return s.page.evaluate(() => {
        const at = document.activeElement;
        const open = [...document.querySelectorAll('.menu-popup.open')];
        if (open.length > 1) return 'more than one menu open';
        const menu = open.length ? document.querySelector(`[aria-controls="${open[0].id}"]`).textContent + '>' : '';
        if (at.classList.contains('menu-item')) return menu + at.textContent;
        if (at.classList.contains('menu-title')) return menu ? (at.textContent + '>' === menu ? menu : 'focus off the open menu') : at.textContent;
        if (menu) return 'open without the focus';
        return '-';
    });
}

const keySequences = [
    ['F10', 'File'],
    ['F10 F10', '-'],
    ['F10 Tab', '-'],
    ['F10 ArrowLeft', 'Help'],
    ['F10 ArrowRight ArrowRight', 'File'],
    ['F10 ArrowDown', 'File>Practice'],
    ['F10 ArrowDown ArrowDown', 'File>Exit'],
    ['F10 ArrowDown ArrowUp', 'File>Exit'],
    ['F10 ArrowDown ArrowRight', 'Help>Subnet Calculator'],
    ['F10 ArrowRight ArrowUp', 'Help>About'],
    ['F10 ArrowRight Enter ArrowDown ArrowDown', 'Help>Subnet Calculator'],
    ['F10 ArrowRight Space End Home', 'Help>Subnet Calculator'],
    ['F10 ArrowRight ArrowDown Escape', 'Help'],
    ['F10 ArrowRight ArrowDown Escape Escape', '-'],
];

test('the menu keys move through the bar and its menus, and leaving gives the focus back', () =>
    withSlider(async (s, page) => {
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        const position = await s.position('FirstOctet', 'Snform');
        for (const [keys, expected] of keySequences) {
            for (const key of keys.split(' ')) await page.keyboard.press(key);
            assert.equal(await shown(s), expected, keys);
            // Leave the bar the way the model says; the focus is back at the bar it left.
            if (expected !== '-') {
                await page.keyboard.press('F10');
                assert.equal(await shown(s), '-', `${keys} F10`);
            }
            assert.equal(await s.focused(), 'FirstOctet', keys);
        }
        // None of the bar's keys reached the control.
        assert.equal(await s.position('FirstOctet', 'Snform'), position);
    }));

test('Enter on an item chooses it: the help window shows with the focus, the bar left', () =>
    withSlider(async (s, page) => {
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        for (const key of ['F10', 'ArrowRight', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
        assert.equal(await s.shown('BriefHelp'), true);
        assert.equal(await shown(s), '-');
        assert.equal(await s.focusedWindow(), 'BriefHelp');
        // F6 back to the main window finds the focus where it was before the bar.
        await page.keyboard.press('F6');
        assert.equal(await s.focusedWindow(), 'Snform');
        assert.equal(await s.focused(), 'FirstOctet');
    }));

test('the mouse opens a menu, moving over another title switches to it, over an item highlights it', () =>
    withSlider(async (s, page) => {
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        const title = async (text) => (await s.visibleWithText('.menu-title', text)).boundingBox();
        const file = await title('File');
        const help = await title('Help');
        await page.mouse.move(file.x + file.width / 2, file.y + file.height / 2);
        assert.equal(await shown(s), '-', 'moving over a title opens nothing');
        await page.mouse.down();
        await page.mouse.up();
        assert.equal(await shown(s), 'File>');
        await page.mouse.move(help.x + help.width / 2, help.y + help.height / 2);
        assert.equal(await shown(s), 'Help>');
        const about = await (await s.visibleWithText('.menu-popup.open .menu-item', 'About')).boundingBox();
        await page.mouse.move(about.x + about.width / 2, about.y + about.height / 2);
        assert.equal(await shown(s), 'Help>About');
        // The keys go on from where the mouse is, and a press on the open title closes it.
        await page.keyboard.press('ArrowUp');
        assert.equal(await shown(s), 'Help>Subnet Calculator');
        await page.mouse.move(help.x + help.width / 2, help.y + help.height / 2);
        await page.mouse.down();
        await page.mouse.up();
        assert.equal(await shown(s), '-');
        assert.equal(await s.focused(), 'FirstOctet');
        // A click elsewhere leaves an open bar without choosing.
        await page.mouse.click(file.x + file.width / 2, file.y + file.height / 2);
        assert.equal(await shown(s), 'File>');
        await s.click('Subnetted');
        assert.equal(await shown(s), '-');
        assert.equal(await s.shown('BriefHelp'), false);
    }));

test('a menu opened from the keys under the resting pointer highlights nothing until it moves', () =>
    withSlider(async (s, page) => {
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        const open = async () => {
            for (const key of ['F10', 'ArrowRight', 'ArrowDown']) await page.keyboard.press(key);
        };
        await open();
        const about = await (await s.visibleWithText('.menu-popup.open .menu-item', 'About')).boundingBox();
        for (const key of ['Escape', 'Escape']) await page.keyboard.press(key);
        // The pointer rests where the item will show, and the menu opens over it.
        await page.mouse.move(about.x + about.width / 2, about.y + about.height / 2);
        await open();
        assert.equal(await shown(s), 'Help>Subnet Calculator');
        await page.keyboard.press('Enter');
        assert.equal(await s.shown('BriefHelp'), true);
        assert.equal(await s.shown('aboutform'), false);
        // Once it moves, the pointer highlights what it is over.
        await page.keyboard.press('F6');
        await open();
        await page.mouse.move(about.x + about.width / 2 + 2, about.y + about.height / 2);
        assert.equal(await shown(s), 'Help>About');
    }));

// While the bar has the keyboard, a press outside it and its open menu only leaves the bar:
// the control under the pointer neither acts nor takes the focus, which is back where it was.
// The next click acts as ever.
test('a press outside the bar while it has the keyboard only leaves it', () =>
    withSlider(async (s, page) => {
        const openers = {
            F10: () => page.keyboard.press('F10'),
            'F10 ArrowDown': async () => {
                await page.keyboard.press('F10');
                await page.keyboard.press('ArrowDown');
            },
            'click File': async () => {
                const file = await (await s.visibleWithText('.menu-title', 'File')).boundingBox();
                await page.mouse.click(file.x + file.width / 2, file.y + file.height / 2);
            },
        };
        let item;
        const targets = {
            'the check box': [() => s.click('Subnetted'), () => s.checked('Subnetted', 'Snform'), 'Subnetted'],
            // Another item each time than the one checked.
            'a radio item': [
                async () => s.clickItem('ClassSelect', (item ??= ((await s.itemIndex('ClassSelect', 'Snform')) + 1) % 3)),
                () => s.itemIndex('ClassSelect', 'Snform'),
                'ClassSelect',
            ],
            "a bar's arrow": [() => s.clickBarPart('SecondOctet', 'addLine'), () => s.position('SecondOctet', 'Snform'), 'SecondOctet'],
        };
        for (const [opening, open] of Object.entries(openers)) {
            for (const [target, [click, value, control]] of Object.entries(targets)) {
                const label = `${opening}, then ${target}`;
                item = undefined;
                await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
                const before = await value();
                await open();
                assert.notEqual(await shown(s), '-', label);
                await click();
                assert.equal(await shown(s), '-', label);
                assert.deepEqual(await value(), before, label);
                assert.equal(await s.focused(), 'FirstOctet', label);
                await click();
                assert.notDeepEqual(await value(), before, `${label}, clicked again`);
                assert.equal(await s.focused(), control, `${label}, clicked again`);
            }
        }
        assert.equal(await s.shown('BriefHelp'), false);
        assert.equal(await s.shown('aboutform'), false);
    }));
