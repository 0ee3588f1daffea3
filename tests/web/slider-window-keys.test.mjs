// The windows of the pages by the keyboard alone, with real key events through the DevTools
// protocol: F6 and Ctrl+F6 turn between a program's windows and the focus goes with them, a
// modal box keeps it, Alt+F7 moves a window, and a window's caption bar stays in reach however
// far it is dragged or the page is made smaller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SliderPage } from './slider-page.mjs';
import { SubnetPage } from './subnet-page.mjs';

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

// A key with modifiers held, as the keyboard sends it.
async function chord(page, key, modifiers = []) {
    for (const m of modifiers) await page.keyboard.down(m);
    await page.keyboard.press(key);
    for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
}

// Where the window and the focus are, once the page has followed the model.
async function where(s) {
    await s.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    return { front: await s.front(), focus: await s.focusedWindow(), control: await s.focused() };
}

// Both secondary windows opened from the menu, the about window last, in front with the focus.
async function openBoth(s) {
    await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
    await s.choose('Help', 'Subnet Calculator');
    await s.choose('Help', 'About');
    assert.deepEqual(await where(s), { front: 'aboutform', focus: 'aboutform', control: 'Button1' });
}

test('F6 and Ctrl+F6 turn to the next or previous window, the focus where it was left', () =>
    withSlider(async (s, page) => {
        await openBoth(s);
        const turns = [
            [['F6'], 'Snform', 'FirstOctet'],
            [['F6'], 'BriefHelp', 'Button1'],
            [['F6', ['Shift']], 'Snform', 'FirstOctet'],
            [['F6', ['Control', 'Shift']], 'aboutform', 'Button1'],
            [['F6', ['Control']], 'Snform', 'FirstOctet'],
            [['F6', ['Shift']], 'aboutform', 'Button1'],
        ];
        for (const [[key, modifiers], window, control] of turns) {
            await chord(page, key, modifiers);
            assert.deepEqual(await where(s), { front: window, focus: window, control }, `${modifiers ?? ''} ${key}`);
        }
        // The keys work in the window turned to.
        await chord(page, 'F6');
        const was = await s.position('FirstOctet', 'Snform');
        await page.keyboard.press('ArrowRight');
        assert.equal(await s.position('FirstOctet', 'Snform'), was + 1);
    }));

// The model hears of a window the user turned to by the page's own ways, so the key turns on
// from there.
test('a window clicked into is where F6 turns on from', () =>
    withSlider(async (s, page) => {
        await s.choose('Help', 'Subnet Calculator');
        assert.equal((await where(s)).focus, 'BriefHelp');
        await s.click('Subnetted', 'Snform');
        assert.deepEqual(await where(s), { front: 'Snform', focus: 'Snform', control: 'Subnetted' });
        for (const [modifiers, window, control] of [[[], 'BriefHelp', 'Button1'], [['Shift'], 'Snform', 'Subnetted']]) {
            await chord(page, 'F6', modifiers);
            assert.deepEqual(await where(s), { front: window, focus: window, control }, `${modifiers} F6`);
        }
    }));

// The window a closed one was opened from gets the focus back where it has gone since, not
// where it was when the other opened.
test('a window closed gives the focus back to the control it has since moved to', () =>
    withSlider(async (s, page) => {
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        await s.choose('Help', 'Subnet Calculator');
        // Back to the main window, the help window left open behind it, and the focus moved there.
        await chord(page, 'F6');
        await s.clickItem('ClassSelect', 1, 'Snform');
        await chord(page, 'F6');
        assert.deepEqual(await where(s), { front: 'BriefHelp', focus: 'BriefHelp', control: 'Button1' });
        await page.keyboard.press('Space');
        assert.equal(await s.shown('BriefHelp'), false);
        assert.deepEqual(await where(s), { front: 'Snform', focus: 'Snform', control: 'ClassSelect' });
        // The keys go to that control, as the model has it.
        await page.keyboard.press('ArrowDown');
        assert.equal(await s.itemIndex('ClassSelect', 'Snform'), 2);
    }));

test('Tab goes round within a window, and Close leaves it for another', () =>
    withSlider(async (s, page) => {
        await openBoth(s);
        for (const [key, modifiers] of [['Tab'], ['Tab', ['Shift']]]) {
            await chord(page, key, modifiers);
            assert.deepEqual(await where(s), { front: 'aboutform', focus: 'aboutform', control: 'Button1' }, key);
        }
        await page.keyboard.press('Enter');
        assert.equal(await s.shown('aboutform'), false);
        const after = await where(s);
        assert.ok(['Snform', 'BriefHelp'].includes(after.focus), `the focus went to ${after.focus}`);
        await page.keyboard.press('Space');
        assert.equal(await s.shown('BriefHelp'), after.focus !== 'BriefHelp', 'a key still reaches a control');
    }));

// Tab where no control has the focus is the window's: from the page itself the focus comes
// into the front window, back to the control that had it; from a close box the press left the
// focus on, it goes on from that control in the window's order.
test('Tab from the page or from a close box goes on from the window\'s own control', () =>
    withSlider(async (s, page) => {
        await s.choose('Help', 'Subnet Calculator');
        await s.click('Subnetted', 'Snform');
        const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
        await page.mouse.click(width - 2, height - 2);
        assert.equal(await where(s).then((w) => w.focus), undefined, 'the page itself has the focus');
        await page.keyboard.press('Tab');
        assert.deepEqual(await where(s), { front: 'Snform', focus: 'Snform', control: 'Subnetted' });
        const close = await (await (await s.windowHandle('Snform')).$('.caption .close-box')).boundingBox();
        for (const [modifiers, control] of [[[], 'FirstOctet'], [['Shift'], 'BorrowedBits']]) {
            await s.click('Subnetted', 'Snform');
            // Pressed and let go away from it, the close box keeps the focus and closes nothing.
            await page.mouse.move(close.x + close.width / 2, close.y + close.height / 2);
            await page.mouse.down();
            await page.mouse.move(width - 2, height - 2);
            await page.mouse.up();
            assert.equal(await s.focused(), null, 'the close box has the focus');
            await chord(page, 'Tab', modifiers);
            assert.deepEqual(await where(s), { front: 'Snform', focus: 'Snform', control }, `${modifiers} Tab`);
        }
    }));

test('a modal box keeps the focus', async () => {
    const page = await served.browser.newPage();
    try {
        await page.goto(served.server.url + 'subnet.html');
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
        const s = new SliderPage(page);
        await s.click('AboutButton');
        await page.waitForFunction(() => document.activeElement?.closest('[data-form]')?.dataset.form === 'AboutBox');
        for (const modifiers of [[], ['Shift'], ['Control']]) {
            await chord(page, 'F6', modifiers);
            assert.equal((await where(s)).focus, 'AboutBox', `${modifiers} F6`);
        }
    } finally {
        await page.close();
    }
});

// Alt+F7, then the arrow keys 10 px a step; Escape puts the window back, Enter leaves it.
test('Alt+F7 moves the window by the arrow keys, and no control takes them meanwhile', () =>
    withSlider(async (s, page) => {
        await s.choose('Help', 'Subnet Calculator');
        const [left, top] = await s.windowPlace('BriefHelp');
        const moves = [
            [['ArrowRight', 'ArrowRight', 'ArrowDown', 'Escape'], [left, top]],
            [['ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp', 'ArrowUp', 'Enter'], [left + 10, top - 10]],
        ];
        for (const [keys, place] of moves) {
            await chord(page, 'F7', ['Alt']);
            for (const key of keys) await page.keyboard.press(key);
            assert.deepEqual(await s.windowPlace('BriefHelp'), place, keys.join(' '));
        }
        assert.equal(await s.shown('BriefHelp'), true, 'Enter ended the move, pressing nothing');
        // Shown again where the keys left it, as the model holds it.
        await page.keyboard.press('Enter');
        await s.choose('Help', 'Subnet Calculator');
        assert.deepEqual(await s.windowPlace('BriefHelp'), [left + 10, top - 10]);
        // The focus's window moves, and after the move the keys are the controls' again.
        await s.press('FirstOctet', 'ArrowRight', 1, 'Snform');
        const [mainLeft, mainTop] = await s.windowPlace('Snform');
        const bar = await s.position('FirstOctet', 'Snform');
        await chord(page, 'F7', ['Alt']);
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Enter');
        assert.deepEqual(await s.windowPlace('Snform'), [mainLeft + 10, mainTop]);
        assert.equal(await s.position('FirstOctet', 'Snform'), bar, 'the move took the Right');
        await page.keyboard.press('ArrowRight');
        assert.equal(await s.position('FirstOctet', 'Snform'), bar + 1);
    }));

// The subnet page's main window is centred by the page: its keyboard move starts from there,
// shows as a move while it lasts, and a click anywhere or another page taking the focus ends it
// where the window stands.
test('Alt+F7 on a centred window starts where the page put it, and a click or the focus leaving the page ends the move', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        const place = () => page.$eval('[data-form="SubnetForm"]', (el) => [el.offsetLeft, el.offsetTop, el.classList.contains('moving')]);
        await s.click('IPSpinEdit1');
        const [left, top] = await place();
        assert.ok(left > 0 && top > 0, `centred at ${left}, ${top}`);
        await chord(page, 'F7', ['Alt']);
        assert.deepEqual(await place(), [left, top, true], 'the move shows');
        for (const key of ['ArrowRight', 'ArrowDown', 'Escape']) await page.keyboard.press(key);
        assert.deepEqual(await place(), [left, top, false], 'Escape went back to the centred place');
        await chord(page, 'F7', ['Alt']);
        await page.keyboard.press('ArrowLeft');
        await page.mouse.click(2, 2);
        assert.deepEqual(await place(), [left - 10, top, false], 'the click left the window where it stood');
        // Another page taking the focus ends it too.
        await s.click('IPSpinEdit1');
        await chord(page, 'F7', ['Alt']);
        await page.keyboard.press('ArrowDown');
        const other = await served.browser.newPage();
        await other.bringToFront();
        await page.waitForFunction(() => !document.querySelector('[data-form="SubnetForm"]').classList.contains('moving'));
        await other.close();
        await page.bringToFront();
        assert.deepEqual(await place(), [left - 10, top + 10, false], 'the focus leaving left the window where it stood');
        await s.click('IPSpinEdit1');
        const text = await s.text('IPSpinEdit1');
        await page.keyboard.press('ArrowUp');
        assert.deepEqual(await place(), [left - 10, top + 10, false], 'the keys are no longer the move\'s');
        assert.equal(await s.text('IPSpinEdit1'), String(Number(text) + 1));
    } finally {
        await page.close();
    }
});

async function desktopSize(page) {
    return page.evaluate(() => {
        const d = document.querySelector('.desktop');
        return { width: d.clientWidth, height: d.clientHeight };
    });
}

// At least 40 px of the caption bar across, and all of its height, stay on the desktop.
async function assertInReach(s, form) {
    const { width, height } = await desktopSize(s.page);
    const [left, top] = await s.windowPlace(form);
    const w = await (await s.windowHandle(form)).evaluate((el) => el.offsetWidth);
    assert.ok(left <= width - 40 && left + w >= 40, `left ${left} of ${w} px in ${width}`);
    assert.ok(top >= 0 && top <= height - 27, `top ${top} in ${height}`);
    return [left, top];
}

// The corner of a sizeable window sizes it by as far as the pointer goes, down to the smallest
// the model lets it be: its frame, caption bar and a client area 64 px wide.
test('a sizeable window is sized by its corner, no smaller than the model lets it be', () =>
    withSlider(async (s, page) => {
        await s.choose('Help', 'Subnet Calculator');
        const w = await s.windowHandle('BriefHelp');
        const size = () => w.evaluate((el) => [el.offsetWidth, el.offsetHeight]);
        const [frame, title] = await w.evaluate((el) => ['--frame', '--title'].map((v) => parseInt(el.style.getPropertyValue(v))));
        const [width, height] = await size();
        for (const [dx, dy, expected] of [[40, 30, [width + 40, height + 30]], [-2000, -2000, [2 * frame + 64, title + frame]]]) {
            const grip = await (await w.$('.size-grip')).boundingBox();
            const [x, y] = [grip.x + grip.width / 2, grip.y + grip.height / 2];
            await page.mouse.move(x, y);
            await page.mouse.down();
            await page.mouse.move(x + dx, y + dy, { steps: 4 });
            await page.mouse.up();
            assert.deepEqual(await size(), expected, `by ${dx}, ${dy}`);
        }
    }));

test('a window dragged past the edge, or left there by a smaller page, keeps its caption bar in reach', () =>
    withSlider(async (s, page) => {
        await s.choose('Help', 'Subnet Calculator');
        const { width, height } = await desktopSize(page);
        await s.moveWindow('BriefHelp', [width - 10, height - 5]);
        // Measured again: the desktop scrolls to what stands out of it, and its scroll bars take room.
        const now = await desktopSize(page);
        assert.deepEqual(await assertInReach(s, 'BriefHelp'), [now.width - 40, now.height - 27]);
        await s.moveWindow('BriefHelp', [-600, 40]);
        const w = await (await s.windowHandle('BriefHelp')).evaluate((el) => el.offsetWidth);
        assert.deepEqual(await assertInReach(s, 'BriefHelp'), [40 - w, 40]);
        await s.moveWindow('BriefHelp', [width - 60, height - 60]);
        await page.setViewport({ width: 800, height: 600 });
        await page.waitForFunction(() => {
            const el = document.querySelector('[data-form="BriefHelp"]');
            return el.offsetLeft <= document.querySelector('.desktop').clientWidth - 40;
        });
        await assertInReach(s, 'BriefHelp');
        // The model holds the place it was moved back to.
        await s.closeBox('BriefHelp');
        await s.choose('Help', 'Subnet Calculator');
        await assertInReach(s, 'BriefHelp');
    }));
