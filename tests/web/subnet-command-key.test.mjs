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
        for (const [modifier, key, typed, network] of [['Meta', 'KeyA', '10', 'A'], ['Control', 'A', '150', 'B']]) {
            await s.click('IPSpinEdit1');
            await page.keyboard.down(modifier);
            await page.keyboard.press(key);
            await page.keyboard.up(modifier);
            await s.typeAtCaret(typed);
            assert.equal(await s.text('IPSpinEdit1'), typed, `${modifier} ${key} selected the whole text, which the digits replaced`);
            assert.equal(await s.text('NetworkClassEdit'), network);
        }
    } finally {
        await page.close();
    }
});
