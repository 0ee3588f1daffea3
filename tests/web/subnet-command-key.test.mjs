// A Mac's Command key in a field does what Ctrl does, with real key events through the DevTools
// protocol.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

test('Command with a shortcut key does what Ctrl does', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        await s.click('IPSpinEdit1');
        await page.keyboard.down('Meta');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Meta');
        await s.typeAtCaret('10');
        assert.equal(await s.text('IPSpinEdit1'), '10', 'Command+A selected the whole text, which the digits replaced');
        assert.equal(await s.text('NetworkClassEdit'), 'A');
    } finally {
        await page.close();
    }
});
