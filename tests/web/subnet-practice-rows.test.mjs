// Practice's asked rows of "Subnet Details" in the page, by real mouse, key and touch events:
// a press on an asked cell edits it, the keys type and finish, Check marks it by colour and by
// its title, and Show answer, clicked, fills the cell the student was in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

// Subnet 2 of 192.168.1.0 with 2 bits lists 192.168.1.64 to .127; rows 1, 2, 63 and 64 are asked.
const exercise = 'subnet.html#practice&net=192.168.1.0&bits=2&host=192.168.1.77&subnet=2&ask=class&rows=1,2,63,64';
const grid = '[data-control="SubnetStringGrid"]';

// A cell by the grid's row (0 the heading) and column.
const cell = async (page, row, col) =>
    (await page.$(grid)).evaluateHandle((el, r, c) => el.querySelector('table').rows[r].cells[c], row, col);
const cellText = (page, row, col) =>
    page.$eval(grid, (el, [r, c]) => {
        const td = el.querySelector('table').rows[r].cells[c];
        const input = td.querySelector('input');
        return input ? input.value : td.textContent;
    }, [row, col]);
const cellLook = (page, row, col) =>
    page.$eval(grid, (el, [r, c]) => {
        const td = el.querySelector('table').rows[r].cells[c];
        return { title: td.getAttribute('title'), colour: getComputedStyle(td).backgroundColor, readonly: td.getAttribute('aria-readonly') };
    }, [row, col]);
const editing = (page) => page.evaluate(() => document.activeElement?.classList.contains('cell-editor') ?? false);

test('asked cells take typing by real keys, Check marks them, and a click on Show answer fills the cell last edited', async () => {
    const page = await served.browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    const s = await SubnetPage.open(page, served.server.url + exercise);
    await s.clickTab(1);
    assert.equal(await cellText(page, 1, 1), '', 'an asked cell starts empty');
    assert.equal(await cellText(page, 3, 1), '192.168.001.066', 'a row not asked is the program\'s');
    assert.equal((await cellLook(page, 1, 1)).readonly, 'false');

    await s.clickAt(await cell(page, 1, 1));
    assert.ok(await editing(page), 'a click on an asked cell edits it');
    await s.typeAtCaret('192.168.1.64');
    await s.press('Return');
    assert.equal(await cellText(page, 1, 1), '192.168.1.64');
    assert.equal(await s.focused(), 'SubnetStringGrid');
    await s.press('Right');
    await s.typeAtCaret('Hots');
    await s.press('Backspace');
    await s.press('Backspace');
    await s.typeAtCaret('st');
    await s.press('Escape');
    assert.equal(await cellText(page, 1, 3), '', 'Escape gives the cell back its text');
    await s.typeAtCaret('subnet address');
    await s.press('Down');  // finishes, and goes on to the row below
    await s.typeAtCaret('Broadcast');
    await s.press('Return');

    // A click on a cell not asked leaves it as it is, by the keys too.
    await s.clickAt(await cell(page, 3, 2));
    await s.typeAtCaret('1');
    assert.equal(await cellText(page, 3, 2), '11000000 10101000 00000001 01000010 ');

    await s.click('CheckButton');
    assert.deepEqual(await cellLook(page, 1, 1).then((l) => l.title), 'right');
    assert.equal((await cellLook(page, 1, 3)).title, 'right');
    assert.equal((await cellLook(page, 2, 3)).title, 'wrong: not what these inputs give');
    assert.equal((await cellLook(page, 2, 1)).title, 'wrong: no answer');
    assert.notEqual((await cellLook(page, 1, 1)).colour, (await cellLook(page, 2, 1)).colour, 'right and wrong differ');
    assert.equal(await s.text('ScoreLabel'), 'Score: 2/9');

    // The student was last in row 2's role; the click on the button takes the focus from it.
    await s.click('ShowAnswerButton');
    assert.equal(await cellText(page, 2, 3), 'Host');
    assert.equal(await cellText(page, 2, 1), '', 'only the cell last edited');
    assert.equal((await cellLook(page, 2, 3)).title, null, 'a shown answer is not marked');
    await s.click('ShowAnswerButton');
    assert.equal(await cellText(page, 2, 1), '192.168.001.065', 'then every one');

    // Stop: the grid as it was before practising, which had listed nothing yet, read again.
    await s.click('StopButton');
    assert.equal(await cellText(page, 1, 1), '');
    assert.equal((await cellLook(page, 1, 1)).readonly, null);
    assert.deepEqual(await page.$eval(grid, (el) => [el.getAttribute('aria-readonly'), el.querySelector('input')]), ['true', null]);
    await page.close();
});

test('on a phone a tap on an asked cell opens it to typing, from the on-screen keyboard or keys', async () => {
    const page = await served.browser.newPage();
    const touch = new Touch(await emulatePhone(page, 390, 844));
    const s = await SubnetPage.open(page, served.server.url + exercise);
    await touch.tapAt(await (await s.element('TabbedNotebook1')).$('[role="tab"]:nth-child(2)'));
    await touch.tapAt(await cell(page, 2, 1));
    assert.ok(await editing(page), 'the tap puts a text field in the cell, with the focus');
    const keyboard = () => page.evaluate(() => document.activeElement.inputMode);
    assert.equal(await keyboard(), 'decimal', 'an address is typed with digits and dots');
    // An on-screen keyboard's text comes as input events, not keys.
    await page.evaluate(() => document.execCommand('insertText', false, '192.168.1.65'));
    assert.equal(await cellText(page, 2, 1), '192.168.1.65');
    // A tap on the row's role finishes the address and edits the role, which a keyboard types.
    await touch.tapAt(await cell(page, 2, 3));
    assert.equal(await page.$eval(grid, (el) => el.querySelector('table').rows[2].cells[1].textContent), '192.168.1.65');
    assert.equal(await keyboard(), 'text', 'a role is typed in words');
    await s.typeAtCaret('Host');
    await s.press('Return');
    assert.equal(await cellText(page, 2, 3), 'Host');
    assert.equal(await editing(page), false);
    await touch.tapAt(await s.element('CheckButton'));
    assert.equal((await cellLook(page, 2, 1)).title, 'right');
    assert.equal((await cellLook(page, 2, 3)).title, 'right');
    if (process.env.PRACTICE_ROWS_SHOTS) await page.screenshot({ path: process.env.PRACTICE_ROWS_SHOTS + '/phone-rows.png' });
    await page.close();
});
