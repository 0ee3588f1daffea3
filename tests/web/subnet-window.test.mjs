// subnet.html driven with real key and mouse events through the DevTools protocol: the cases of
// tests/cases/subnet-window.json and subnet-practice.json, which the Qt window test runs on the
// desktop too. Each case runs on a freshly loaded page, and a link loads the page afresh with
// the link in its address. Of the table's words this runner skips the counts of handler
// runs (countRuns, runs) and the mark in the grid's model (leavesAlone), which need a hook into
// the model that the page does not offer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { SubnetPage } from './subnet-page.mjs';
import { assertWordsKnown, stepFaults, stepWord } from './lib/case-steps.mjs';

const site = process.env.WEB_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const tables = ['subnet-window.json', 'subnet-practice.json'].map((file) =>
    JSON.parse(readFileSync(new URL(`../cases/${file}`, import.meta.url), 'utf8')),
);
const colours = Object.assign({}, ...tables.map((t) => t.colours ?? {}));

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

const words = {
    actions: {
        click: ['tab', 'fillsBeforeShowing', 'leavesAlone', 'cell'],
        type: ['text'],
        paste: ['text'],
        cut: [],
        copy: [],
        compose: [],
        typeAtCaret: [],
        key: ['times', 'visits'],
        wheel: ['notches'],
        spin: ['button'],
        closeBox: [],
        restart: [],
        link: [],
        countRuns: [],
        expect: [],
    },
    checks: ['text', 'caption', 'visible', 'page', 'focus', 'named', 'described', 'hint', 'background', 'cells', 'clipboard',
        'modal', 'ended', 'beeps', 'runs'],
    skipped: ['countRuns', 'runs', 'leavesAlone'],
};

async function clickTab(s, step) {
    if (!step.fillsBeforeShowing) return s.clickTab(step.tab, step.click);
    await s.watchShowing(step.fillsBeforeShowing);
    await s.clickTab(step.tab, step.click);
    const seen = await s.filledBeforeShown();
    assert.deepEqual(seen, { shown: true, changed: true, before: true }, `${step.fillsBeforeShowing} filled before it shows`);
}

async function key(s, step) {
    if (!step.visits) {
        for (let i = 0; i < (step.times ?? 1); ++i) await s.press(step.key);
        return;
    }
    const visited = [];
    for (const _ of step.visits) {
        await s.press(step.key);
        visited.push(await s.focused());
    }
    assert.deepEqual(visited, step.visits, `the controls ${step.key} visits`);
}

const actions = {
    click: (s, step) => ('tab' in step ? clickTab(s, step) : 'cell' in step ? s.clickCell(step.click, ...step.cell) : s.click(step.click)),
    type: (s, step) => s.type(step.type, step.text),
    paste: (s, step) => s.paste(step.paste, step.text),
    cut: (s, step) => s.cut(step.cut),
    copy: (s, step) => s.copy(step.copy),
    compose: (s, step) => s.compose(step.compose),
    typeAtCaret: (s, step) => s.typeAtCaret(step.typeAtCaret),
    key,
    wheel: (s, step) => s.wheel(step.wheel, step.notches),
    spin: (s, step) => s.spin(step.spin, step.button),
    closeBox: (s, step) => s.closeBox(step.closeBox),
};

async function checkNamed(s, name, label) {
    const ax = await s.accessible(name);
    assert.equal(ax?.name, label, `${name}'s accessible name`);
    const shown = await s.text(name);
    if (ax.value !== undefined || (await (await s.element(name)).$(':scope > input')))
        assert.equal(ax.value, shown, `${name} reads what it shows`);
}

async function checkCells(s, grid, expected) {
    const rows = await s.cells(grid);
    if ('rowCount' in expected) assert.equal(rows.length, expected.rowCount, `${grid} row count`);
    for (const [col, row, text] of expected.at ?? []) assert.equal(rows[row]?.[col], text, `${grid} cell ${col},${row}`);
}

// A form's name: that form shown modally; false: no form is.
async function checkModal(s, expected) {
    if (typeof expected === 'string') return assert.ok(await s.modal(expected), `${expected} shown modally`);
    assert.equal(expected, false, 'modal takes a form\'s name or false');
    assert.equal(await s.anyModal(), false, 'a form is modal');
}

// Each check word's names and what they should be; runs is skipped.
async function check(s, e, beepsBefore) {
    const each = async (word, probe) => {
        for (const [name, expected] of Object.entries(e[word] ?? {})) await probe(name, expected);
    };
    await each('named', (n, v) => checkNamed(s, n, v));
    await each('text', async (n, v) => assert.equal(await s.text(n), v, n));
    await each('caption', async (n, v) => assert.equal(await s.caption(n), v, `${n}'s caption`));
    await each('visible', async (n, v) => assert.equal(await s.visible(n), v, `${n} visible`));
    await each('page', async (n, v) => assert.equal(await s.pageIndex(n), v, `${n} page`));
    await each('cells', (n, v) => checkCells(s, n, v));
    await each('hint', async (n, v) => assert.equal(await s.hint(n), v, `${n}'s hint`));
    await each('described', async (n, v) => assert.equal(await s.described(n), v, `${n}'s accessible description`));
    await each('background', async (n, v) => {
        if (!(v in colours)) throw new Error(`no colour named ${v}`);
        assert.equal(await s.background(n), colours[v], `background of ${n} (${v})`);
    });
    if ('focus' in e) assert.equal(await s.focused(), e.focus, 'the focus');
    if ('clipboard' in e) assert.equal(await s.clipboard(), e.clipboard, 'the clipboard');
    if ('modal' in e) await checkModal(s, e.modal);
    if ('ended' in e) assert.equal(await s.ended(), e.ended, 'the program ended');
    if ('beeps' in e) assert.equal((await s.beeps()) - beepsBefore, e.beeps, 'beeps');
}

for (const c of tables.flatMap((t) => t.cases)) {
    test(c.name, async () => {
        const page = await browser.newPage();
        // Practice's fresh seed, the one the Qt runner is given (tests/cases/README.md).
        await page.evaluateOnNewDocument(() => { globalThis.controlsTestSeed = '1'; });
        let url = new URL('subnet.html', server.url).href;
        try {
            // A case's language as a link asks for it (tests/cases/README.md).
            if (c.language) url = `${url}?lang=${c.language}`;
            let s = await SubnetPage.open(page, url);
            if (c.language) assert.equal(await page.evaluate(() => document.documentElement.lang), c.language.replace('_', '-'), 'the page\'s language');
            let beepsBefore = await s.beeps();
            assertWordsKnown(c.steps, words);
            for (const [i, step] of c.steps.entries()) {
                const word = stepWord(step, words);
                try {
                    if (words.skipped.includes(word)) continue;
                    if (word === 'restart') {
                        await s.restart();
                        beepsBefore = await s.beeps();
                    } else if (word === 'link') {
                        await page.goto('about:blank');
                        s = await SubnetPage.open(page, `${url}#${step.link}`);
                        beepsBefore = await s.beeps();
                    } else if (word === 'expect') {
                        await check(s, step.expect, beepsBefore);
                    } else {
                        await actions[word](s, step);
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

// A word misspelt or out of place fails the case before it runs, rather than checking nothing.
test('a step must be one action or expect in words the runner knows', () => {
    const bad = [
        { clik: 'IPSpinEdit1' },
        { click: 'IPSpinEdit1', tims: 2 },
        { click: 'IPSpinEdit1', text: '2' },
        { click: 'IPSpinEdit1', key: 'Tab' },
        { typeAtCaret: '9', text: '9' },
        { expect: { txt: { IPSpinEdit1: '199' } } },
        { expect: { text: { IPSpinEdit1: '199' } }, form: 'AboutBox' },
        { expect: 'text' },
        { text: '10' },
        {},
    ];
    for (const step of bad) assert.notDeepEqual(stepFaults(step, words), [], JSON.stringify(step));
    assert.throws(() => assertWordsKnown([{ key: 'Tab' }, { expect: { shows: {} } }], words), /step 1 .*shows/);
    const good = [
        { key: 'Tab', visits: ['IPSpinEdit2'] },
        { typeAtCaret: '90' },
        { click: 'TabbedNotebook1', tab: 1, leavesAlone: 'SubnetStringGrid' },
        { link: 'practice&seed=1&level=c-small' },
        { expect: { text: { IPSpinEdit1: '199' }, runs: { IPSpinEdit3: 2 } } },
    ];
    for (const step of good) assert.deepEqual(stepFaults(step, words), [], JSON.stringify(step));
});
