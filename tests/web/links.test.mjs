// Links in the page's address: a page opened with one shows that situation, the address
// follows what the user does without adding to the history, and a malformed one opens a
// working page.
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

test('an ended program leaves no link, and starts afresh', async () => {
    const page = await served.browser.newPage();
    const s = await SubnetPage.open(page, served.server.url + 'subnet.html#net=10.0.0.0&bits=8');
    await s.type('IPSpinEdit1', '150');
    await s.click('ExitButton');
    await page.waitForFunction(() => document.documentElement.dataset.ended === '1', { timeout: 5000 });
    await hashBecomes(page, '');
    await s.restart();
    assert.equal(await s.text('IPSpinEdit1'), '199');
    assert.equal(await s.text('SubnetBitsSpinEdit'), '0');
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
