// The shortcut keys of a field however the keyboard sends them: a Mac's Command does what Ctrl
// does, and Ctrl with Caps Lock on (a capital letter for the key) does what Ctrl does. Real key
// events through the DevTools protocol.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

test('Command with a shortcut key, or Ctrl with Caps Lock on, does what Ctrl does', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        const chord = async (modifier, key) => {
            await page.keyboard.down(modifier);
            await page.keyboard.press(key);
            await page.keyboard.up(modifier);
        };
        // Command+Left goes to the start of the word, as Ctrl+Left does, not one character back.
        await s.type('SubnetBitsSpinEdit', '12');
        await chord('Meta', 'ArrowLeft');
        await s.typeAtCaret('3');
        assert.equal(await s.text('SubnetBitsSpinEdit'), '312');
        // Ctrl with a capital letter selects the whole text, which the digits then replace.
        await s.click('IPSpinEdit1');
        await chord('Control', 'A');
        await s.typeAtCaret('150');
        assert.equal(await s.text('IPSpinEdit1'), '150');
        assert.equal(await s.text('NetworkClassEdit'), 'B');
    } finally {
        await page.close();
    }
});
