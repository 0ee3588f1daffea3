// subnet.html's fields take whole characters only: a surrogate without its partner, as an
// on-screen keyboard may send one, is left out before the module's conversion (which would
// pair it with the character after it), and after a paste by real events the caret beside a
// character outside the BMP is where the model has it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { withSubnetPage } from './subnet-page.mjs';

const served = servedSite();

const withSubnet = (body) => withSubnetPage(served, body);

const field = (s, name) =>
    s.page.$eval(`[data-control="${name}"] input`, (input) => ({ text: input.value, caret: input.selectionStart }));

// The DevTools protocol makes a lone surrogate U+FFFD on its way in, so the input event that
// carries one, as an on-screen keyboard's may, is dispatched on the field as the browser would.
test('a lone surrogate typed before or after a digit is left out, and the digit goes in', () =>
    withSubnet(async (s, page) => {
        await s.selectAll('IPSpinEdit4');
        const beeps = await s.beeps();
        for (const data of ['\uD800' + '3', '4' + '\uDC00'])
            await page.$eval('[data-control="IPSpinEdit4"] input', (input, data) =>
                input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertText', data, bubbles: true, cancelable: true })), data);
        assert.deepEqual(await field(s, 'IPSpinEdit4'), { text: '34', caret: 2 });
        assert.equal(await s.beeps(), beeps, 'nothing was refused: no character came of the surrogates');
    }));

test('a paste of a character outside the BMP and a line break leaves the caret after the character', () =>
    withSubnet(async (s) => {
        await s.paste('IPSpinEdit2', '\u{1F600}5\n');
        assert.deepEqual(await field(s, 'IPSpinEdit2'), { text: '\u{1F600}5', caret: 3 });
        await s.press('Left');
        await s.press('Left');
        assert.deepEqual(await field(s, 'IPSpinEdit2'), { text: '\u{1F600}5', caret: 0 }, 'one key over the pair');
        await s.press('Shift+Right');
        const selected = await s.page.$eval('[data-control="IPSpinEdit2"] input', (input) => [input.selectionStart, input.selectionEnd]);
        assert.deepEqual(selected, [0, 2]);
    }));
