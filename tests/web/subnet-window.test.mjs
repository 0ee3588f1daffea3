// subnet.html driven with real key and mouse events through the DevTools protocol: the cases of
// tests/cases/subnet-window.json, which the Qt window test runs on the desktop too. Each case
// runs on a freshly loaded page. Of the table's checks this runner skips the counts of handler
// runs and the mark in the grid's model (leavesAlone), which need a hook into the model that
// the page does not offer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { SubnetPage } from './subnet-page.mjs';

const site = process.env.WEB_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const table = JSON.parse(readFileSync(new URL('../cases/subnet-window.json', import.meta.url), 'utf8'));

let browser, server;
before(async () => {
    server = await serve(site);
    browser = await launch();
    await browser.defaultBrowserContext().overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// Every word a step may use, so that a misspelt one fails instead of checking nothing.
const known = new Set(['type', 'text', 'paste', 'cut', 'copy', 'clipboard', 'compose', 'wheel', 'notches', 'click', 'spin', 'button', 'closeBox',
    'clickTab', 'fillsBeforeShowing', 'leavesAlone', 'press', 'visits', 'restart',
    'named', 'shows', 'visible', 'focus', 'page', 'cells', 'modal', 'ended', 'beeps', 'runs', 'countRuns']);

async function act(s, step) {
    if ('type' in step) return s.type(step.type, step.text);
    if ('paste' in step) return s.paste(step.paste, step.text);
    if ('cut' in step) return s.cut(step.cut);
    if ('copy' in step) return s.copy(step.copy);
    if ('compose' in step) return s.compose(step.compose);
    if ('wheel' in step) return s.wheel(step.wheel, step.notches);
    if ('click' in step) return s.click(step.click);
    if ('spin' in step) return s.spin(step.spin, step.button);
    if ('closeBox' in step) return s.closeBox(step.closeBox);
    if ('clickTab' in step) {
        if (!step.fillsBeforeShowing) return s.clickTab(step.clickTab);
        await s.watchShowing(step.fillsBeforeShowing);
        await s.clickTab(step.clickTab);
        const seen = await s.filledBeforeShown();
        assert.deepEqual(seen, { shown: true, changed: true, before: true }, `${step.fillsBeforeShowing} filled before it shows`);
        return;
    }
    if ('press' in step) {
        if (!step.visits) return s.press(step.press);
        const visited = [];
        for (const _ of step.visits) {
            await s.press(step.press);
            visited.push(await s.focused());
        }
        assert.deepEqual(visited, step.visits, `the controls ${step.press} visits`);
        return;
    }
    return 'not an action';
}

async function check(s, step, beepsBefore) {
    for (const [name, label] of Object.entries(step.named ?? {})) {
        const ax = await s.accessible(name);
        assert.equal(ax?.name, label, `${name}'s accessible name`);
        const shown = await s.shown(name);
        if (ax.value !== undefined || (await (await s.element(name)).$(':scope > input')))
            assert.equal(ax.value, shown, `${name} reads what it shows`);
    }
    for (const [name, text] of Object.entries(step.shows ?? {})) assert.equal(await s.shown(name), text, name);
    for (const [name, shown] of Object.entries(step.visible ?? {})) assert.equal(await s.visible(name), shown, `${name} visible`);
    if ('focus' in step) assert.equal(await s.focused(), step.focus, 'the focus');
    if ('clipboard' in step) assert.equal(await s.clipboard(), step.clipboard, 'the clipboard');
    for (const [name, index] of Object.entries(step.page ?? {})) assert.equal(await s.pageIndex(name), index, `${name} page`);
    if (step.cells) {
        const rows = await s.cells(step.cells.grid);
        if ('rowCount' in step.cells) assert.equal(rows.length, step.cells.rowCount, 'row count');
        for (const [col, row, text] of step.cells.at) assert.equal(rows[row]?.[col], text, `cell ${col},${row}`);
    }
    if (step.modal) assert.ok(await s.modal(step.modal), `${step.modal} shown modally`);
    if ('ended' in step) assert.equal(await s.ended(), step.ended, 'the program ended');
    if ('beeps' in step) assert.equal((await s.beeps()) - beepsBefore, step.beeps, 'beeps');
}

for (const c of table.cases) {
    test(c.name, async () => {
        const page = await browser.newPage();
        try {
            const s = await SubnetPage.open(page, new URL('subnet.html', server.url).href);
            let beepsBefore = await s.beeps();
            for (const [i, step] of c.steps.entries()) {
                try {
                    const unknown = Object.keys(step).filter((word) => !known.has(word));
                    assert.deepEqual(unknown, [], 'words no runner knows');
                    if ('restart' in step) {
                        await s.restart();
                        beepsBefore = await s.beeps();
                    } else if ((await act(s, step)) === 'not an action') {
                        await check(s, step, beepsBefore);
                    }
                } catch (e) {
                    e.message = `step ${i} ${JSON.stringify(step)}: ${e.message}`;
                    throw e;
                }
            }
        } finally {
            await page.close();
        }
    });
}
