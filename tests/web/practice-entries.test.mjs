// The places people find practice in the browser: the site's index offers it for each program,
// read and reached by Tab in order, and each app's manifest has it as a shortcut; subnet's
// entry and shortcut open its practice, a fresh series of the easiest level.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { servedSite } from './lib/site.mjs';

const served = servedSite();
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The fresh seed the page would draw, fixed before it loads, as the tests comparing bindings fix it.
const SEED = '424242';

async function newPage(seed) {
    const page = await served.browser.newPage();
    if (seed) await page.evaluateOnNewDocument((s) => { globalThis.controlsTestSeed = s; }, seed);
    return page;
}

// What the tabbed calculator shows of its state: the inputs, and whether it practises (Check
// shown) with which fields open to typing.
async function subnetState(page) {
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    return page.evaluate(() => {
        const shown = (name) => document.querySelector(`[data-control="${name}"]`)?.getClientRects().length > 0;
        const inputs = ['IPSpinEdit1', 'IPSpinEdit2', 'IPSpinEdit3', 'IPSpinEdit4', 'SubnetBitsSpinEdit',
            'HostSpinEdit1', 'HostSpinEdit2', 'HostSpinEdit3', 'HostSpinEdit4'];
        // The result fields that take typing: the asked ones.
        const open = [...document.querySelectorAll('[data-control] input')]
            .map((input) => ({ input, name: input.closest('[data-control]').dataset.control }))
            .filter(({ input, name }) => !input.readOnly && !name.includes('SpinEdit'))
            .map(({ name }) => name);
        return {
            practising: shown('CheckButton') && shown('StopButton') && !shown('PracticeButton'),
            inputs: inputs.map((n) => document.querySelector(`[data-control="${n}"] input`).value),
            open,
        };
    });
}

// The series the fixed seed gives, as its own link opens it.
async function seededSeries() {
    const page = await newPage();
    try {
        await page.goto(`${served.server.url}subnet.html#practice&seed=${SEED}&level=c-small`);
        const state = await subnetState(page);
        assert.ok(state.practising && state.open.length > 0, JSON.stringify(state));
        return state;
    } finally {
        await page.close();
    }
}

test('the index offers practice beside each program, in reading and Tab order, and subnet\'s opens its fresh series', async () => {
    const expected = await seededSeries();
    const page = await newPage(SEED);
    try {
        await page.goto(served.server.url + 'index.html');
        const cdp = await page.createCDPSession();
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        // The tree walked in order, as a screen reader reads it.
        const byId = new Map(nodes.map((n) => [n.nodeId, n]));
        const links = [];
        (function walk(node) {
            if (node.role?.value === 'link' && !node.ignored) links.push(node.name.value);
            for (const child of node.childIds ?? []) walk(byId.get(child));
        })(nodes.find((n) => !n.parentId));
        assert.deepEqual(links, [
            'Tabbed Subnet Calculator', 'Practice with the Tabbed Subnet Calculator',
            'Slider Subnet Calculator', 'Practice with the Slider Subnet Calculator',
            // The line of the other languages, each by its own name, before the licences.
            'Deutsch', 'Español', 'Français', 'Português (Brasil)', '简体中文', 'licences',
        ]);
        const reached = [];
        for (let i = 0; i < 4; ++i) {
            await page.keyboard.press('Tab');
            reached.push(await page.evaluate(() => document.activeElement.getAttribute('href')));
        }
        assert.deepEqual(reached, ['subnet.html', 'subnet.html#practice', 'slider.html', 'slider.html#practice']);

        await page.evaluate(axeSource);
        const violations = await page.evaluate(async () =>
            (await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice'] } }))
                .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(violations, []);

        // A click as a user's, on the entry where it shows.
        const entry = await page.$('a[href="subnet.html#practice"]');
        const box = await entry.boundingBox();
        await Promise.all([page.waitForNavigation(), page.mouse.click(box.x + box.width / 2, box.y + box.height / 2)]);
        assert.deepEqual(await subnetState(page), expected);
    } finally {
        await page.close();
    }
});

test('each app\'s manifest has a Practice shortcut, and subnet\'s opens its fresh series', async () => {
    const expected = await seededSeries();
    const page = await newPage(SEED);
    try {
        const shortcuts = {};
        for (const file of ['subnet.html', 'slider.html']) {
            await page.goto(served.server.url + file);
            const cdp = await page.createCDPSession();
            const manifest = await cdp.send('Page.getAppManifest');
            assert.deepEqual(manifest.errors, [], file);
            const [shortcut, ...others] = JSON.parse(manifest.data).shortcuts;
            assert.deepEqual(others, [], file);
            assert.equal(shortcut.short_name, 'Practice', file);
            assert.ok(shortcut.icons.some((i) => i.sizes === '192x192'), file);
            // Within the app's scope, so an installed app opens it in its own window.
            const url = new URL(shortcut.url, manifest.url);
            assert.equal(url.pathname, new URL(file, served.server.url).pathname, file);
            shortcuts[file] = url;
            await cdp.detach();
        }
        assert.equal(shortcuts['slider.html'].hash, '#practice');
        await page.goto(shortcuts['subnet.html'].href);
        assert.deepEqual(await subnetState(page), expected);
    } finally {
        await page.close();
    }
});

test('without a fixed seed, each opening of the practice entry is a series of its own', async () => {
    const states = [];
    for (let i = 0; i < 2; ++i) {
        const page = await newPage();
        try {
            await page.goto(served.server.url + 'subnet.html#practice');
            states.push(await subnetState(page));
        } finally {
            await page.close();
        }
    }
    assert.ok(states.every((s) => s.practising));
    assert.notDeepEqual(states[0].inputs, states[1].inputs);
});
