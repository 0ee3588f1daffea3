// The order a screen reader goes through each page, read from Chromium's accessibility tree:
// each caption immediately followed by its field or fields, the octets of an address and the
// bytes of the mask in order, in the design's layout and in the phone layout; and in the phone
// layout, which shows the controls row after row, the order read is the order seen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { emulatePhone } from './lib/phone.mjs';
import { SubnetPage } from './subnet-page.mjs';

const served = servedSite();

const fieldRoles = new Set(['textbox', 'spinbutton', 'scrollbar', 'group', 'slider']);
const widgetRoles = new Set([...fieldRoles, 'button', 'tab', 'radio', 'checkbox', 'radiogroup', 'menuitem', 'grid', 'menubar']);

// What a reader meets in the main window, in order: texts and the named controls (a control's
// own texts are its own), each with the box it stands in on the screen.
async function readInMainWindow(page) {
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const read = [];
    const walk = (node) => {
        if (!node) return;
        const role = node.role?.value;
        const name = (node.name?.value ?? '').trim();
        if (!node.ignored) {
            if (role === 'StaticText' && name) read.push({ role, name, id: node.backendDOMNodeId });
            if (widgetRoles.has(role) && (name || role !== 'group')) {
                read.push({ role, name, id: node.backendDOMNodeId });
                return;
            }
        }
        for (const child of node.childIds ?? []) walk(byId.get(child));
    };
    // The first window's region: the main window, shown first.
    const region = (function find(node) {
        if (!node) return null;
        if (node.role?.value === 'region') return node;
        for (const child of node.childIds ?? []) {
            const found = find(byId.get(child));
            if (found) return found;
        }
        return null;
    })(nodes.find((n) => !n.parentId));
    walk(region);
    for (const item of read) {
        const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: item.id });
        const { result } = await cdp.send('Runtime.callFunctionOn', {
            objectId: object.objectId,
            functionDeclaration: `function () {
                // A text by where its glyphs stand, a control by its box.
                const text = this.nodeType === Node.TEXT_NODE;
                const el = text ? this.parentElement : this;
                const range = document.createRange();
                range.selectNodeContents(this);
                const r = text ? range.getBoundingClientRect() : el.getBoundingClientRect();
                return { left: r.left, top: r.top + scrollY, right: r.right, bottom: r.bottom + scrollY,
                         control: el.closest('[data-control]')?.dataset.control ?? null };
            }`,
            returnByValue: true,
        });
        Object.assign(item, result.value);
    }
    await cdp.detach();
    return read;
}

const describe = (item) => `${item.role} "${item.name}" (${item.control})`;

// Each field named by a caption the page shows comes right after that caption, with only the
// caption's other fields and the dots of an address between; a caption's parts come in the
// order of their places.
function assertCaptionsBeforeFields(read, where) {
    const captions = new Set(read.filter((i) => i.role === 'StaticText').map((i) => i.name));
    const places = new Map();
    read.forEach((item, at) => {
        if (!fieldRoles.has(item.role)) return;
        const [caption, place] = item.name.split(/, (.*)/s).map((s) => s?.trim());
        if (!captions.has(caption)) return; // named by its own name, not by a caption
        let before = at - 1;
        const sameCaption = (i) => fieldRoles.has(i.role) && i.name.split(', ')[0].trim() === caption;
        while (before >= 0 && (sameCaption(read[before]) || read[before].name === '.')) --before;
        assert.ok(before >= 0 && read[before].role === 'StaticText' && read[before].name === caption,
            `${where}: ${describe(item)} follows ${before >= 0 ? describe(read[before]) : 'nothing'}, not its caption`);
        if (place) {
            const kind = caption + ', ' + place.replace(/\d+/, '#');
            places.set(kind, [...(places.get(kind) ?? []), Number(place.match(/\d+/)?.[0])]);
        }
    });
    for (const [kind, numbers] of places)
        assert.deepEqual(numbers, [...numbers].sort((a, b) => a - b), `${where}: ${kind} read in the order ${numbers}`);
    return places;
}

// Row after row: each thing read stands below the one before, or on its row to its right.
function assertReadAsSeen(read, where) {
    const slack = 2;
    for (let i = 1; i < read.length; ++i) {
        const [a, b] = [read[i - 1], read[i]];
        if (a.control !== null && a.control === b.control) continue; // within one control, its own order
        const below = b.top + slack >= a.bottom;
        const right = b.left + slack >= a.right && b.top < a.bottom && b.bottom > a.top;
        assert.ok(below || right, `${where}: ${describe(b)} is read after ${describe(a)} but stands before it: ${JSON.stringify([a, b])}`);
    }
}

async function open(file, width, height) {
    const page = await served.browser.newPage();
    if (width) await emulatePhone(page, width, height);
    await SubnetPage.open(page, served.server.url + file);
    return page;
}

const pages = [
    ['subnet.html#net=199.0.0.0&bits=2&host=199.0.0.77', ['octet #']],
    ['subnet.html#net=199.0.0.0&bits=6&subnet=2&page=details', []],
    ['slider.html#ip=192.168.1.77&class=24&subnetted=1&bits=3', ['byte # in binary', 'byte # in decimal']],
];

test('each caption is read right before its fields, and the parts of an address and of the mask in order, in both layouts', async () => {
    for (const [width, height] of [[0, 0], [390, 844]]) {
        for (const [file, parts] of pages) {
            const where = `${file} ${width ? `${width}×${height}` : 'desktop'}`;
            const page = await open(file, width, height);
            const read = await readInMainWindow(page);
            assert.ok(read.length > 10, `${where}: the window is read`);
            const places = assertCaptionsBeforeFields(read, where);
            for (const part of parts) {
                const kinds = [...places.keys()].filter((k) => k.endsWith(part));
                assert.ok(kinds.length > 0, `${where}: the ${part} parts are read`);
                for (const kind of kinds) assert.deepEqual(places.get(kind), [1, 2, 3, 4], `${where}: ${kind}`);
            }
            await page.close();
        }
    }
});

test('on a phone the windows are read in the order they are seen, row after row', async () => {
    for (const [width, height] of [[390, 844], [360, 640]]) {
        for (const [file] of pages) {
            const page = await open(file, width, height);
            assertReadAsSeen(await readInMainWindow(page), `${file} ${width}×${height}`);
            await page.close();
        }
    }
});

test('the subnet page reads its address before the results and About before Exit', async () => {
    const page = await open('subnet.html');
    const names = (await readInMainWindow(page)).map((i) => i.name);
    const at = (name) => names.indexOf(name);
    assert.ok(at('About') < at('Exit'), 'About, at the left, first');
    assert.ok(at('Network IP in Decimal, octet 4') < at('Network Class'), 'the address before its class');
    assert.ok(at('Network Class') < at('Subnet Mask'), 'the class before the mask');
    await page.close();
});
