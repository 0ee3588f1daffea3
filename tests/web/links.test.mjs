// Links in the page's address: a page opened with one shows that situation, the address
// follows what the user does without adding to the history, and a malformed one opens a
// working page; a link given to the address of an open page (pasted, Back, Forward) is
// followed, and a program started again after it ended comes back as it was left.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SubnetPage } from './subnet-page.mjs';
import { SliderPage } from './slider-page.mjs';


const served = servedSite();

const hash = (page) => page.evaluate(() => location.hash);
const historyLength = (page) => page.evaluate(() => history.length);
// The address is written a little after the change, at most every 200 ms.
async function hashBecomes(page, expected) {
    await page
        .waitForFunction((h) => location.hash === h, { timeout: 5000 }, expected)
        .catch(async () => assert.equal(await hash(page), expected));
}

// Counts, from now on, the links the page hands the program: one for each change of the
// address the user makes, none for the page's own.
async function countLinks(page) {
    await page.evaluate(() => {
        window.__links = 0;
        const desktop = WebControls.Desktop.prototype;
        if (desktop.__counted) return;
        desktop.__counted = true;
        const input = desktop.input;
        desktop.input = function (id, verb, ...texts) {
            if (verb === WebControls.Verb.Link) ++window.__links;
            return input.call(this, id, verb, ...texts);
        };
    });
}
const linksGiven = (page) => page.evaluate(() => window.__links);
async function linkGiven(page, count) {
    await page
        .waitForFunction((n) => window.__links >= n, { timeout: 5000 }, count)
        .catch(() => {});
    assert.equal(await linksGiven(page), count, 'links handed to the program');
}

// The user gives the open page's address a link: typed or pasted into the address bar (a
// navigation within the document, one entry more in the history), Back or Forward.
async function giveAddress(page, url) {
    const before = await linksGiven(page);
    await page.goto(url);
    await linkGiven(page, before + 1);
}
async function back(page) {
    const before = await linksGiven(page);
    await page.goBack();
    await linkGiven(page, before + 1);
}
async function forward(page) {
    const before = await linksGiven(page);
    await page.goForward();
    await linkGiven(page, before + 1);
}

async function expectShows(program, shows, what) {
    for (const [name, value] of Object.entries(shows)) {
        const [kind, control] = name.split(':');
        const got = !control
            ? await program.text(kind)
            : kind === 'page'
              ? await program.pageIndex(control)
              : kind === 'checked'
                ? await program.checked(control)
                : await program.position(control);
        assert.equal(got, value, `${what}: ${name}`);
    }
}

test('subnet.html opens on the situation its link names', async () => {
    const page = await served.browser.newPage();
    const s = await SubnetPage.open(page, served.server.url + 'subnet.html#net=172.16.0.0&bits=4&host=172.16.200.9&subnet=3&page=details');
    assert.equal(await s.pageIndex('TabbedNotebook1'), 1);
    assert.equal(await s.text('SelectASubnetSpinEdit'), '3');
    assert.equal(await s.text('NetworkClassEdit'), 'B');
    assert.equal(await s.text('SubnetMaskEdit'), '255.255.240.000');
    assert.equal(await s.text('HostNetworkPortionInDecimalEdit'), '172.016.192.000');
    // The third subnet of 172.16.0.0 with 4 bits starts at 172.16.32.0.
    const firstRow = await page.$eval('[data-control="SubnetStringGrid"] tbody tr', (row) => row.textContent);
    assert.match(firstRow, /172\.016\.032\.000/);
    await page.close();
});

test('subnet.html keeps its address to what the user does, adding no history', async () => {
    const page = await served.browser.newPage();
    const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
    const entries = await historyLength(page);
    assert.equal(await hash(page), '', 'opening adds nothing to the address');
    await s.type('SubnetBitsSpinEdit', '3');
    await hashBecomes(page, '#net=199.0.0.0&bits=3&host=199.0.0.0&subnet=0&page=main');
    await s.type('IPSpinEdit1', '10');
    await s.clickTab(1);
    await s.type('SelectASubnetSpinEdit', '5');
    await hashBecomes(page, '#net=10.0.0.0&bits=3&host=10.0.0.0&subnet=5&page=details');
    assert.equal(await historyLength(page), entries);
    // The address as it stands opens the same window in a new page.
    const url = page.url();
    const again = await served.browser.newPage();
    const copy = await SubnetPage.open(again, url);
    assert.equal(await copy.pageIndex('TabbedNotebook1'), 1);
    assert.equal(await copy.text('SelectASubnetSpinEdit'), '5');
    assert.equal(await copy.text('NetworkClassEdit'), 'A');
    await again.close();
    await page.close();
});

test('slider.html opens on its link and follows the thumb', async () => {
    const page = await served.browser.newPage();
    const s = await SliderPage.open(page, served.server.url + 'slider.html#ip=192.168.1.77&class=24&subnetted=1&bits=3');
    assert.equal(await s.itemIndex('ClassSelect'), 2);
    assert.equal(await s.checked('Subnetted'), true);
    assert.equal(await s.text('oct1dec'), '192');
    assert.equal(await s.text('oct3dec'), '1');
    assert.equal(await s.text('sn4'), '11100000');
    assert.equal(await s.position('BorrowedBits'), 3);
    assert.equal(await hash(page), '#ip=192.168.1.77&class=24&subnetted=1&bits=3', 'the link stays as given');
    const entries = await historyLength(page);
    await s.press('FourthOctet', 'ArrowRight', 3);
    await hashBecomes(page, '#ip=192.168.1.80&class=24&subnetted=1&bits=3');
    await s.dragThumb('BorrowedBits', 60);
    const dragged = await s.position('BorrowedBits');
    assert.ok(dragged > 3, `the drag moves the bits (${dragged})`);
    await hashBecomes(page, `#ip=192.168.1.80&class=24&subnetted=1&bits=${dragged}`);
    assert.equal(await historyLength(page), entries);
    await page.close();
});

test('a malformed link opens a page that works', async () => {
    // Each with what its valid part makes of the window: the last of a repeated key counts, a
    // value above the range is repaired as a typed one is, the rest is skipped.
    const links = [
        ['subnet.html#net=&bits=%zz&subnet=99999999999&page=%E2%9C%93&net=999.1.1.1', { IPSpinEdit1: '255', NetworkClassEdit: 'E' }],
        ['subnet.html#%%%&&==&bits=-5&net=10.0.0&' + 'x'.repeat(20000), { IPSpinEdit1: '199', SubnetBitsSpinEdit: '0' }],
        ['slider.html#class=7&ip=1.2.3&subnetted=%FF&bits=-1&ip=300.300.300.300', { oct1dec: '126', oct4dec: '255' }],
    ];
    for (const [link, shows] of links) {
        const page = await served.browser.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        await page.goto(served.server.url + link);
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
        assert.deepEqual(errors, [], link);
        const program = link.startsWith('subnet') ? new SubnetPage(page) : new SliderPage(page);
        for (const [name, text] of Object.entries(shows)) assert.equal(await program.text(name), text, `${link}: ${name}`);
        // And it works on: the next change writes a whole link.
        if (program instanceof SubnetPage) {
            await program.type('SubnetBitsSpinEdit', '2');
            await page.waitForFunction(() => /^#net=[0-9.]+&bits=2&/.test(location.hash), { timeout: 5000 });
        } else {
            assert.equal(await program.itemIndex('ClassSelect'), 0, 'no class 7: the first stays');
            await program.clickItem('ClassSelect', 1);
            await hashBecomes(page, '#ip=128.255.255.255&class=16&subnetted=0');
        }
        await page.close();
    }
});

// Each program: an edit of its own, a link to paste (its keys out of order, some left out), what
// the window then shows, its whole link, and an edit after it that builds on the pasted values.
const programs = [
    {
        url: 'subnet.html',
        Page: SubnetPage,
        edit: (s) => s.type('SubnetBitsSpinEdit', '3'),
        edited: '#net=199.0.0.0&bits=3&host=199.0.0.0&subnet=0&page=main',
        editedShows: { IPSpinEdit1: '199', SubnetBitsSpinEdit: '3', 'page:TabbedNotebook1': 0 },
        // Given again once another subnet was chosen: start-up's subnet 0 is none a user can
        // type, and typed it is taken as the first.
        editedAgain: '#net=199.0.0.0&bits=3&host=199.0.0.0&subnet=1&page=main',
        paste: '#page=details&bits=4&net=172.16.0.0&subnet=3',
        pasted: '#net=172.16.0.0&bits=4&host=172.16.0.0&subnet=3&page=details',
        pastedShows: { IPSpinEdit1: '172', NetworkClassEdit: 'B', SubnetMaskEdit: '255.255.240.000', SelectASubnetSpinEdit: '3', 'page:TabbedNotebook1': 1 },
        second: '#net=10.0.0.0&bits=8&host=10.1.2.3',
        secondShows: { IPSpinEdit1: '10', NetworkClassEdit: 'A', HostSpinEdit4: '3', SelectASubnetSpinEdit: '3', 'page:TabbedNotebook1': 1 },
        editAfter: async (s) => {
            await s.clickTab(0);
            await s.type('HostSpinEdit3', '200');
        },
        editedAfter: '#net=172.16.0.0&bits=4&host=172.16.200.0&subnet=3&page=main',
    },
    {
        url: 'slider.html',
        Page: SliderPage,
        edit: (s) => s.press('FourthOctet', 'ArrowRight', 2),
        edited: '#ip=1.0.0.2&class=8&subnetted=0',
        editedShows: { oct1dec: '1', oct4dec: '2', 'checked:Subnetted': false },
        editedAgain: '#ip=1.0.0.2&class=8&subnetted=0',
        paste: '#subnetted=1&bits=5&ip=10.20.30.40',
        pasted: '#ip=10.20.30.40&class=8&subnetted=1&bits=5',
        pastedShows: { oct1dec: '10', oct4dec: '40', 'checked:Subnetted': true, 'position:BorrowedBits': 5, sn2: '11111000' },
        second: '#ip=192.168.1.77&class=24',
        secondShows: { oct1dec: '192', oct4dec: '77', 'checked:Subnetted': true, 'position:BorrowedBits': 5 },
        editAfter: (s) => s.press('FourthOctet', 'ArrowRight', 1),
        editedAfter: '#ip=10.20.30.41&class=8&subnetted=1&bits=5',
    },
];

test('a link pasted into an open page is applied, its link put in the address, and the next edit builds on it', async () => {
    for (const p of programs) {
        const page = await served.browser.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const s = await p.Page.open(page, served.server.url + p.url);
        await countLinks(page);
        await p.edit(s);
        await hashBecomes(page, p.edited);
        const entries = await historyLength(page);
        await giveAddress(page, served.server.url + p.url + p.paste);
        await expectShows(s, p.pastedShows, p.url + p.paste);
        await hashBecomes(page, p.pasted);
        assert.equal(await historyLength(page), entries + 1, 'the paste is one entry, the address then replaced');
        await p.editAfter(s);
        await hashBecomes(page, p.editedAfter);
        // Both events of the paste (popstate and hashchange) and the page's own writes of the
        // address gave the program the one link.
        assert.equal(await linksGiven(page), 1, `${p.url}: links handed over`);
        assert.deepEqual(errors, [], p.url);
        await page.close();
    }
});

test('Back and Forward show the window the address names', async () => {
    for (const p of programs) {
        const page = await served.browser.newPage();
        const s = await p.Page.open(page, served.server.url + p.url);
        await countLinks(page);
        await p.edit(s);
        await hashBecomes(page, p.edited);
        await giveAddress(page, served.server.url + p.url + p.paste);
        await hashBecomes(page, p.pasted);
        await giveAddress(page, served.server.url + p.url + p.second);
        await expectShows(s, p.secondShows, `${p.url}: the second link`);
        await back(page);
        await expectShows(s, p.pastedShows, `${p.url}: Back`);
        assert.equal(await hash(page), p.pasted, `${p.url}: Back`);
        await back(page);
        await expectShows(s, p.editedShows, `${p.url}: Back again`);
        assert.equal(await hash(page), p.editedAgain, `${p.url}: Back again`);
        await forward(page);
        await expectShows(s, p.pastedShows, `${p.url}: Forward`);
        assert.equal(await hash(page), p.pasted, `${p.url}: Forward`);
        // What shows is what the address says: the next edit starts from it.
        await p.editAfter(s);
        await hashBecomes(page, p.editedAfter);
        await page.close();
    }
});

// Each way a program ends, after an edit the address has not been given yet (it is written a
// little after a change): the address keeps the window's last link, which "Start it again"
// and the same address in a new page show.
test('a program started again after it ended comes back as it was left', async () => {
    const endings = [
        {
            url: 'subnet.html#net=10.0.0.0&bits=8',
            Page: SubnetPage,
            edit: (s) => s.type('IPSpinEdit1', '150'),
            end: [(s) => s.click('ExitButton'), (s) => s.closeBox('SubnetForm')],
            left: '#net=150.0.0.0&bits=8&host=150.0.0.0&subnet=0&page=main',
            shows: { IPSpinEdit1: '150', SubnetBitsSpinEdit: '8', NetworkClassEdit: 'B', SubnetMaskEdit: '255.255.255.000' },
        },
        {
            url: 'slider.html#ip=192.168.1.77&class=24&subnetted=1&bits=3',
            Page: SliderPage,
            edit: (s) => s.press('BorrowedBits', 'ArrowRight', 2),
            end: [(s) => s.choose('File', 'Exit'), (s) => s.closeBox('Snform')],
            left: '#ip=192.168.1.77&class=24&subnetted=1&bits=5',
            shows: { oct1dec: '192', oct4dec: '77', 'checked:Subnetted': true, 'position:BorrowedBits': 5, sn4: '11111000' },
        },
    ];
    for (const p of endings) {
        for (const [way, end] of p.end.entries()) {
            const what = `${p.url}, ending ${way}`;
            const page = await served.browser.newPage();
            const s = await p.Page.open(page, served.server.url + p.url);
            await p.edit(s);
            await end(s);
            await page.waitForFunction(() => document.documentElement.dataset.ended === '1', { timeout: 5000 });
            assert.equal(await hash(page), p.left, what);
            const again = await page.waitForSelector('[data-role="ended"] button', { visible: true, timeout: 5000 });
            await again.click();
            await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
            await expectShows(s, p.shows, `${what}: started again`);
            assert.equal(await hash(page), p.left, `${what}: started again`);
            const anew = await served.browser.newPage();
            await expectShows(await p.Page.open(anew, page.url()), p.shows, `${what}: opened anew`);
            await anew.close();
            await page.close();
        }
    }
});

test('a bad link given to an open page changes only what its valid part names', async () => {
    const cases = [
        {
            url: 'subnet.html#net=10.0.0.0&bits=8&host=10.1.2.3&subnet=5',
            Page: SubnetPage,
            link: '#net=10.0.0.0&bits=8&host=10.1.2.3&subnet=5&page=main',
            shows: { IPSpinEdit1: '10', SubnetBitsSpinEdit: '8', HostSpinEdit4: '3', SelectASubnetSpinEdit: '5' },
            bad: ['#', '#%%%&&==', '#net=1.2.3&bits=x&zz=1&page=nowhere', '#subnet=%E2%9C%93&host=1.2.3.4.5&' + 'y'.repeat(5000)],
            partly: '#net=1.2.3&host=10.1.2.77&bits=',
            partlyLink: '#net=10.0.0.0&bits=8&host=10.1.2.77&subnet=5&page=main',
        },
        {
            url: 'slider.html#ip=192.168.1.77&class=24&subnetted=1&bits=3',
            Page: SliderPage,
            link: '#ip=192.168.1.77&class=24&subnetted=1&bits=3',
            shows: { oct1dec: '192', oct4dec: '77', 'checked:Subnetted': true, 'position:BorrowedBits': 3 },
            bad: ['#', '#class=7&subnetted=2&ip=1.2.3&bits=x', '#ip=300.1.1.1.1&%zz=1'],
            partly: '#class=9&ip=192.168.1.300',
            partlyLink: '#ip=192.168.1.255&class=24&subnetted=1&bits=3',
        },
    ];
    for (const c of cases) {
        const page = await served.browser.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const s = await c.Page.open(page, served.server.url + c.url);
        await countLinks(page);
        const base = served.server.url + c.url.replace(/#.*/, '');
        for (const bad of c.bad) {
            await giveAddress(page, base + bad);
            await hashBecomes(page, c.link);
            await expectShows(s, c.shows, `${c.url}, then ${bad.slice(0, 60)}`);
        }
        await giveAddress(page, base + c.partly);
        await hashBecomes(page, c.partlyLink);
        assert.deepEqual(errors, [], c.url);
        await page.close();
    }
});

test('a link given while the about box is open waits until the box is closed', async () => {
    const page = await served.browser.newPage();
    const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
    await countLinks(page);
    await s.click('AboutButton');
    assert.equal(await s.modal('AboutBox'), true);
    await giveAddress(page, served.server.url + 'subnet.html#net=150.1.0.0');
    await giveAddress(page, served.server.url + 'subnet.html#net=10.0.0.0&bits=8');
    // The window behind takes no input: the address keeps the link the user gave.
    assert.equal(await s.text('IPSpinEdit1'), '199');
    assert.equal(await s.modal('AboutBox'), true);
    assert.equal(await hash(page), '#net=10.0.0.0&bits=8');
    await s.press('Return');
    await page.waitForFunction(() => !document.querySelector('[data-form="AboutBox"]').checkVisibility(), { timeout: 5000 });
    await hashBecomes(page, '#net=10.0.0.0&bits=8&host=10.0.0.0&subnet=0&page=main');
    assert.equal(await s.text('IPSpinEdit1'), '10', 'the last link given applies');
    assert.equal(await s.text('SubnetBitsSpinEdit'), '8');
    assert.equal(await s.text('NetworkClassEdit'), 'A');
    // Back goes to the first link given, which applies at once.
    await back(page);
    await hashBecomes(page, '#net=150.1.0.0&bits=8&host=150.1.0.0&subnet=0&page=main');
    assert.equal(await s.text('NetworkClassEdit'), 'B');
    await page.close();
});

test("the slider's help and about windows, which are not modal, leave a given link to apply at once", async () => {
    const page = await served.browser.newPage();
    const s = await SliderPage.open(page, served.server.url + 'slider.html');
    await countLinks(page);
    await s.choose('Help', 'About');
    await s.choose('Help', 'Subnet Calculator');
    await giveAddress(page, served.server.url + 'slider.html#ip=130.1.2.3&class=16');
    await hashBecomes(page, '#ip=130.1.2.3&class=16&subnetted=0');
    assert.equal(await s.text('oct1dec'), '130');
    assert.equal(await s.shown('aboutform'), true);
    assert.equal(await s.shown('BriefHelp'), true);
    await page.close();
});
