// A Mac's keys in a field: Command does what Ctrl does, and the editing commands a browser runs
// for a key the page leaves to it (Option with Backspace or Delete, or what an assistive
// technology asks for) reach the model as the keys they stand for, so a word delete deletes a
// word. Real key events through the DevTools protocol, with the command the browser's own key
// bindings would attach.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

const keyOf = {
    Backspace: { key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 },
    Delete: { key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46 },
};

test('a word or line delete the browser is asked for deletes the word or the line, not a character', async () => {
    const page = await served.browser.newPage();
    try {
        await served.browser.defaultBrowserContext().overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        const cdp = await page.createCDPSession();
        // Alt is held, which the model leaves to the browser; the command is what it then does.
        const send = async (key, command) => {
            const event = { ...keyOf[key], modifiers: 1, commands: [command] };
            await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...event });
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...keyOf[key], modifiers: 1 });
        };
        const cases = [
            // [command, key, caret at the start, text after]
            ['deleteWordBackward', 'Backspace', false, '12 '],
            ['deleteWordForward', 'Delete', true, '34'],
            ['deleteToBeginningOfLine', 'Backspace', false, ''],
            ['deleteToEndOfLine', 'Delete', true, ''],
            ['deleteBackward', 'Backspace', false, '12 3'],
            ['deleteForward', 'Delete', true, '2 34'],
        ];
        for (const [command, key, atStart, after] of cases) {
            await s.paste('SubnetBitsSpinEdit', '12 34');
            if (atStart) await s.press('Home');
            await send(key, command);
            assert.equal(await s.text('SubnetBitsSpinEdit'), after, command);
        }
    } finally {
        await page.close();
    }
});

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
