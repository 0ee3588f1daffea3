// subnet.html's text fields and the edits the browser asks for itself, with real events through
// the DevTools protocol: the deletions of an editing command (as an on-screen keyboard or an
// input method sends them), the browser's own cut (as its context menu makes it), and a press
// into a read-only output's selection. Each is the model's edit, and the field shows its result.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { withSubnetPage } from './subnet-page.mjs';

const served = servedSite();

// The kinds of input event the field was asked for, for each edit to show its road.
const withSubnet = (body) =>
    withSubnetPage(served, async (s, page) => {
        await page.evaluate(() => {
            window.inputTypes = [];
            document.addEventListener('beforeinput', (e) => window.inputTypes.push(e.inputType), true);
        });
        await body(s, page);
    });

// An editing command of the browser's own, on a key the model has no name for, so that the
// browser carries it out (and asks the field first) as it does for an on-screen keyboard's.
async function command(s, name) {
    await s.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Unidentified', commands: [name] });
    await s.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified' });
}

// The field's text, the browser's selection and the model's as the page last showed it.
const field = (s, name) =>
    s.page.$eval(`[data-control="${name}"]`, (el) => {
        const input = el.querySelector('input');
        return { text: input.value, shown: [input.selectionStart, input.selectionEnd], model: el.webState.selection.slice(0, 2) };
    });

test('each deletion the browser asks for is one edit of the model, at the caret or of the selection', () =>
    withSubnet(async (s, page) => {
        // "12|3" in the fourth octet, or "1[23]" selected; the word and the line are the text.
        const cases = [
            ['deleteBackward', 'deleteContentBackward', '13', '1'],
            ['deleteForward', 'deleteContentForward', '12', '1'],
            ['deleteWordBackward', 'deleteWordBackward', '3', '1'],
            ['deleteWordForward', 'deleteWordForward', '12', '1'],
            ['deleteToBeginningOfLine', 'deleteSoftLineBackward', '3', '1'],
            ['deleteToEndOfLine', 'deleteSoftLineForward', '12', '1'],
            ['deleteToBeginningOfParagraph', 'deleteHardLineBackward', '3', '1'],
            ['deleteToEndOfParagraph', 'deleteHardLineForward', '12', '1'],
        ];
        for (const [name, inputType, atCaret, ofSelection] of cases) {
            await s.type('IPSpinEdit4', '123');
            await s.press('Left');
            await page.evaluate(() => (window.inputTypes = []));
            await command(s, name);
            assert.deepEqual(await page.evaluate(() => window.inputTypes), [inputType], name);
            const at = await field(s, 'IPSpinEdit4');
            assert.equal(at.text, atCaret, name);
            assert.deepEqual(at.model, at.shown, `${name}: the field shows the model's caret`);
            await s.type('IPSpinEdit4', '123');
            await s.press('Shift+Left');
            await s.press('Shift+Left');
            await command(s, name);
            assert.equal((await field(s, 'IPSpinEdit4')).text, ofSelection, `${name} of a selection`);
        }
        assert.equal(await s.text('NetworkIPInBinaryEdit'), '11000111 00000000 00000000 00000001 ', 'the program heard of the edits');
    }));

test("the browser's own cut takes the model's selection to the clipboard; a read-only output's gives nothing", () =>
    withSubnet(async (s, page) => {
        await s.type('IPSpinEdit1', '199');
        await s.press('Left');
        await s.press('Shift+Left');
        await command(s, 'cut');
        assert.equal(await s.clipboard(), '9');
        assert.deepEqual(await field(s, 'IPSpinEdit1'), { text: '19', shown: [1, 1], model: [1, 1] });
        assert.equal(await s.text('NetworkClassEdit'), 'A', 'the program heard of the cut');
        await command(s, 'cut'); // nothing selected: nothing to cut
        assert.equal(await s.clipboard(), '9');
        assert.equal((await field(s, 'IPSpinEdit1')).text, '19');
        await s.selectAll('SubnetMaskEdit');
        for (const cut of [() => command(s, 'cut'), () => s.press('Ctrl+X')]) {
            await cut();
            assert.equal(await s.clipboard(), '9');
            assert.deepEqual(await field(s, 'SubnetMaskEdit'), { text: '255.000.000.000', shown: [0, 15], model: [0, 15] });
        }
        assert.deepEqual(await page.evaluate(() => window.inputTypes), []);
    }));

test("a press into a read-only output's selection puts the caret where it lands; with Shift it extends the selection", () =>
    withSubnet(async (s, page) => {
        await s.selectAll('SubnetMaskInBinaryEdit');
        const input = await (await s.element('SubnetMaskInBinaryEdit')).$('input');
        const box = await input.boundingBox();
        const y = box.y + box.height / 2;
        await page.mouse.click(box.x + box.width / 2, y);
        const pressed = await field(s, 'SubnetMaskInBinaryEdit');
        const [caret] = pressed.model;
        assert.ok(caret > 0 && caret < pressed.text.length, `the caret at ${caret}, where the press landed`);
        assert.deepEqual(pressed.shown, [caret, caret]);
        assert.deepEqual(pressed.model, [caret, caret]);
        // A selection whose caret is not its anchor: the Shift+press keeps the anchor, where a
        // plain press would have put it at the caret first.
        await s.press('Shift+Right');
        await s.press('Shift+Right');
        assert.deepEqual((await field(s, 'SubnetMaskInBinaryEdit')).model, [caret, caret + 2]);
        await page.keyboard.down('Shift');
        await page.mouse.click(box.x + box.width - 4, y);
        await page.keyboard.up('Shift');
        const extended = await field(s, 'SubnetMaskInBinaryEdit');
        assert.equal(extended.model[0], caret, 'the selection runs from the anchor the press left');
        assert.ok(extended.model[1] > caret + 4, `to where the Shift+press landed, ${extended.model[1]}`);
        assert.deepEqual(extended.shown, extended.model);
    }));

// A text the model gives a field that is longer than the field scrolls to keep the caret in
// view, as the desktop's fields do, and not only when the browser makes the edit itself.
test('a field keeps its caret in view when the model gives it a longer text than it shows', () =>
    withSubnet(async (s) => {
        const view = () =>
            s.page.$eval('[data-control="SubnetBitsSpinEdit"] input', (input) => ({
                caret: input.selectionEnd === input.value.length ? 'at the end' : input.selectionEnd,
                overflows: input.scrollWidth > input.clientWidth,
                atStart: input.scrollLeft === 0,
                atEnd: input.scrollLeft + input.clientWidth >= input.scrollWidth - 1,
            }));
        await s.selectAll('SubnetBitsSpinEdit');
        await s.paste('SubnetBitsSpinEdit', '12345678901234567890');
        assert.deepEqual(await view(), { caret: 'at the end', overflows: true, atStart: false, atEnd: true });
        await s.press('Home');
        assert.deepEqual(await view(), { caret: 0, overflows: true, atStart: true, atEnd: false });
    }));

// A read-only output left with a selection and the focus gone (the notebook turned away from
// it) still holds that selection in the page: a press at its right end, inside it, must put the
// caret there, after the text, as the desktop's field does, and not at the start.
test('a press into a read-only output that lost the focus puts the caret where it lands', () =>
    withSubnet(async (s, page) => {
        const name = 'HostNetworkPortionInDecimalEdit';
        const rightEnd = () =>
            page.$eval(`[data-control="${name}"] input`, (input) => {
                const r = input.getBoundingClientRect();
                const style = getComputedStyle(input);
                return { x: r.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight) - 4, y: r.top + r.height / 2 };
            });
        const at = await rightEnd();
        await page.mouse.click(at.x, at.y);
        const { text } = await field(s, name);
        const end = text.length;
        assert.ok(end > 0);
        assert.deepEqual((await field(s, name)).model, [end, end]);
        await s.press('Shift+Up');
        const selected = await field(s, name);
        assert.ok(selected.model[0] < end, `a selection before the end: ${selected.model}`);
        await s.clickTab(1);
        await s.press('Left');
        assert.equal(await s.pageIndex('TabbedNotebook1'), 0);
        assert.notEqual(await s.focused(), name);
        await page.mouse.click(at.x, at.y);
        assert.equal(await s.focused(), name);
        const after = await field(s, name);
        assert.deepEqual(after.model, [end, end]);
        assert.deepEqual(after.shown, [end, end]);
    }));
