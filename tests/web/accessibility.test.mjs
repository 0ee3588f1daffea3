// What a screen reader finds in Chromium's accessibility tree: the slider's bars as sliders
// with a valid range, their limits read with them and not on their own; the grid's focusable
// box as a named grid; a spin edit with an empty range as the value alone with nothing to
// choose; and on each page one main landmark and one heading, the page's title, not drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SliderPage } from './slider-page.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

// The accessibility tree's node of the element a selector finds: its role, name, description
// value and properties (valuemin, orientation, ...), or ignored when it is left out of the tree.
async function axNode(page, selector) {
    const cdp = await page.createCDPSession();
    try {
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        assert.ok(nodeId, `nothing is ${selector}`);
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        const ax = nodes[0];
        if (ax.ignored) return { ignored: true };
        const properties = Object.fromEntries((ax.properties ?? []).map((p) => [p.name, p.value.value]));
        return { role: ax.role?.value, name: ax.name?.value, description: ax.description?.value, value: ax.value?.value, ...properties };
    } finally {
        await cdp.detach();
    }
}

// Every node of the page's tree that is not ignored, as role and name.
async function fullTree(page) {
    const cdp = await page.createCDPSession();
    try {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        return nodes.filter((n) => !n.ignored).map((n) => ({
            role: n.role?.value,
            name: n.name?.value,
            level: n.properties?.find((p) => p.name === 'level')?.value.value,
        }));
    } finally {
        await cdp.detach();
    }
}

const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

test('the slider: each bar is a slider with its name and a range from its minimum to its maximum, its limits hidden', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SliderPage.open(page, served.server.url + 'slider.html');
        const bar = (name) => axNode(page, `[data-control="${name}"]`);
        const bars = [
            ['FirstOctet', 'First octet', 1, 126, 'oct1min', 'oct1max'],
            ['SecondOctet', 'Second octet', 0, 255, 'oct2min', 'oct2max'],
            ['thirdoctet', 'Third octet', 0, 255, 'oct3min', 'oct3max'],
            ['FourthOctet', 'Fourth octet', 0, 255, 'oct4min', 'oct4max'],
            ['BorrowedBits', ' Bits Borrowed = 2', 2, 22, 'bmin', 'bmax'],
        ];
        await s.press('Subnetted', 'Space', 1); // the borrowed bits' limits show while subnetted
        for (const [name, label, min, max, ...limits] of bars) {
            const ax = await bar(name);
            assert.deepEqual(
                { role: ax.role, name: ax.name, min: ax.valuemin, max: ax.valuemax, orientation: ax.orientation },
                { role: 'slider', name: label, min, max, orientation: 'horizontal' },
                name,
            );
            assert.equal(ax.valuetext ?? '', '', `${name} reads its value as a number`);
            for (const limit of limits) {
                assert.equal(await s.visible(limit), true, `${limit} shows`);
                assert.deepEqual(await axNode(page, `[data-control="${limit}"]`), { ignored: true }, `${limit} is not read on its own`);
            }
        }
        assert.equal((await fullTree(page)).filter((n) => n.role === 'scrollbar').length, 0, 'no scroll bar left');

        // A new class gives the first octet a new range, never one upside down on the way.
        for (const [item, min, max] of [[2, 192, 223], [0, 1, 126], [1, 128, 191]]) {
            await s.clickItem('ClassSelect', item);
            const ax = await bar('FirstOctet');
            assert.deepEqual([ax.valuemin, ax.valuemax], [min, max], `class item ${item}`);
            assert.ok(ax.valuemin <= ax.value && ax.value <= ax.valuemax, `class item ${item}: ${ax.value} in range`);
        }
        await s.press('BorrowedBits', 'End', 1);
        assert.equal((await bar('BorrowedBits')).value, 14);
        assert.equal((await bar('BorrowedBits')).name, ' Bits Borrowed = 14');
    } finally {
        await page.close();
    }
});

test('subnet: the grid box is a named grid, and the choice of a subnet has nothing to choose until there are subnets', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        await s.clickTab(1);
        const choice = () => axNode(page, '[data-control="SelectASubnetSpinEdit"] input');
        const none = await choice();
        assert.equal(none.role, 'spinbutton');
        assert.equal(none.name, 'Select subnet');
        assert.equal(none.description, 'nothing to choose');
        assert.deepEqual([none.valuemin, none.valuemax, none.value], [0, 0, 0], 'the value alone, not the range 1 to 0');
        await s.type('SelectASubnetSpinEdit', '5'); // which the program clamps to the range's 1
        const typed = await choice();
        assert.deepEqual([typed.valuemin, typed.valuemax, typed.value, typed.description], [1, 1, 1, 'nothing to choose']);

        const grid = await s.element('SubnetStringGrid');
        await grid.focus();
        const box = await axNode(page, '[data-control="SubnetStringGrid"]');
        assert.deepEqual({ role: box.role, name: box.name, focusable: box.focusable, focused: box.focused },
            { role: 'grid', name: await s.text('SubnetDetailsTopLabel'), focusable: true, focused: true });

        await s.clickTab(0);
        await s.type('SubnetBitsSpinEdit', '2');
        await s.clickTab(1);
        const some = await choice();
        assert.deepEqual([some.valuemin, some.valuemax, some.description ?? ''], [1, 4, ''], 'four subnets to choose from');
        const named = await axNode(page, '[data-control="SubnetStringGrid"]');
        assert.equal(named.name, await s.text('SubnetDetailsTopLabel'), 'named by the heading over it');
        const rows = await grid.evaluate((el) => [el.getAttribute('aria-rowcount'), el.querySelectorAll('[role="row"]').length]);
        assert.equal(Number(rows[0]), rows[1], 'every row of the grid is its row');
        const cells = await fullTree(page);
        assert.ok(cells.some((n) => n.role === 'columnheader'), 'the fixed row heads the columns');
        assert.ok(cells.filter((n) => n.role === 'gridcell').length > 0, 'the rest are cells');
    } finally {
        await page.close();
    }
});

test('each page has one main landmark and one heading, its title, drawn nowhere', async () => {
    const page = await served.browser.newPage();
    try {
        for (const [file, title] of [['subnet.html', 'Subnet Calculator — tabbed'], ['slider.html', 'Subnet Calculator — sliders']]) {
            await SubnetPage.open(page, served.server.url + file);
            await settle(page);
            const tree = await fullTree(page);
            assert.equal(tree.filter((n) => n.role === 'main').length, 1, `${file}: one main landmark`);
            assert.deepEqual(tree.filter((n) => n.role === 'heading'), [{ role: 'heading', name: title, level: 1 }], file);
            const drawn = await page.$eval('h1', (h) => {
                const r = h.getBoundingClientRect();
                return { width: r.width, height: r.height, clip: getComputedStyle(h).clipPath };
            });
            assert.ok(drawn.width <= 1 && drawn.height <= 1 && drawn.clip === 'inset(50%)', `${file}: the heading is not drawn`);
            assert.ok(await page.$eval('[role="main"]', (main) => main.querySelectorAll(':scope > .window').length > 0), `${file}: the windows are the main content`);
        }
    } finally {
        await page.close();
    }
});
