// What a screen reader hears of the two pages beyond each field's name: the page's title, the
// slider's figures read with their captions, and the main results read out through a polite
// live region once a change has settled: not at every key of a number being typed, once after
// the pause, and only what changed, with what was worked out with it (the slider's mask and
// counts); and, at once, why a key in a field that follows another changed nothing, once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';
import { SliderPage } from './slider-page.mjs';
import { SubnetPage } from './subnet-page.mjs';

const quiet = 700;

const served = servedSite();

// From now on, every text the live region takes, with the time it took it.
async function listen(page) {
    await page.evaluate(() => {
        const region = document.querySelector('[data-role="announcer"]');
        window.heard = [];
        new MutationObserver(() => window.heard.push({ text: region.textContent, at: performance.now() })).observe(region, {
            childList: true,
            characterData: true,
            subtree: true,
        });
    });
}

const heard = (page) => page.evaluate(() => window.heard);
const now = (page) => page.evaluate(() => performance.now());
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// What the accessibility tree gives for the region: a polite live region the reader hears.
async function regionNode(page) {
    const region = await page.$('[data-role="announcer"]');
    const attributes = await region.evaluate((el) => ({ live: el.getAttribute('aria-live'), role: el.getAttribute('role') }));
    const ax = await page.accessibility.snapshot({ root: region, interestingOnly: false });
    return { ...attributes, axRole: ax?.role };
}

test('each page has a title of its own, while the windows keep their caption', async () => {
    const page = await served.browser.newPage();
    try {
        for (const [file, title] of [
            ['subnet.html', 'Subnet Calculator — tabbed'],
            ['slider.html', 'Subnet Calculator — sliders'],
        ]) {
            await page.goto(served.server.url + file);
            await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
            assert.equal(await page.title(), title);
            const caption = await page.$eval('.window .caption .title', (el) => el.textContent);
            assert.equal(caption, 'Subnet Calculator', file);
        }
    } finally {
        await page.close();
    }
});

test('subnet: a number typed key by key is announced once after the pause, with its final results', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        assert.deepEqual(await regionNode(page), { live: 'polite', role: 'status', axRole: 'status' });
        await listen(page);

        // 1 and 12 are class A on the way to 128, class B; typed as soon as the page is ready.
        await s.type('IPSpinEdit1', '128');
        const typed = await now(page);
        assert.deepEqual(await heard(page), [], 'nothing while typing');
        await page.waitForFunction(() => window.heard.length > 0, { timeout: 3000 });
        await sleep(quiet + 300);
        const [first, ...more] = await heard(page);
        assert.deepEqual(more, [], 'one announcement');
        assert.ok(first.at - typed >= quiet - 50, `after the pause (${Math.round(first.at - typed)} ms)`);
        assert.match(first.text, /Network Class: B/);
        assert.match(first.text, /Subnet Mask: 255\.255\.000\.000/);
        assert.match(first.text, /Network Portion: 128\.000\.000\.000/);
        assert.doesNotMatch(first.text, /: A\b/, 'nothing of the class A typed on the way');
        // What did not change is not read again: the host part stays 000.000.000.000.
        assert.doesNotMatch(first.text, /Host Portion/);

        // The same number typed again passes through class A and back: nothing new to tell.
        await s.type('IPSpinEdit1', '128');
        await sleep(quiet + 500);
        assert.equal((await heard(page)).length, 1, 'an unchanged result is not read again');

        await s.type('SubnetBitsSpinEdit', '2');
        await page.waitForFunction(() => window.heard.length > 1, { timeout: 3000 });
        // In the window's reading order: the counts before the mask.
        assert.match((await heard(page))[1].text, /^Total Subnets: 4\. .*Subnet Mask: 255\.255\.192\.000$/);
    } finally {
        await page.close();
    }
});

test('subnetslider: the figures are read with their captions, and a change of what shows is announced once', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SliderPage.open(page, served.server.url + 'slider.html');
        const group = async (name) => {
            const ax = await page.accessibility.snapshot({ root: await s.handle(name), interestingOnly: false });
            return { role: ax.role, name: ax.name, text: (ax.children ?? []).map((c) => c.name).join('') };
        };
        assert.deepEqual(await group('oct1dec'), { role: 'group', name: 'First octet in decimal', text: '1' });
        assert.deepEqual(await group('sn1'), { role: 'group', name: 'Subnet mask, byte 1 in binary', text: '11111111' });
        await listen(page);
        await sleep(quiet + 300);
        assert.deepEqual(await heard(page), [], 'start-up says nothing');

        // With subnetting off no result that shows changes: the mask stays the class's.
        await s.press('FourthOctet', 'ArrowRight', 5);
        await sleep(quiet + 300);
        assert.deepEqual(await heard(page), []);

        await s.press('Subnetted', 'Space', 1);
        await page.waitForFunction(() => window.heard.length > 0, { timeout: 3000 });
        await sleep(quiet + 300);
        const all = await heard(page);
        assert.equal(all.length, 1, 'one announcement');
        assert.match(all[0].text, /^Subnet mask: 255\.192\.0\.0\. Total number of subnets: 4\. /);
        assert.match(all[0].text, /Total Usable hosts: 8388604/);
        assert.match(all[0].text, /Host number 5/);
        assert.deepEqual(await group('totalsubnetsno'), { role: 'group', name: 'Total number of subnets', text: '4' });
    } finally {
        await page.close();
    }
});

test('subnet: a key in a host octet that follows the network is explained once, until the focus comes back', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SubnetPage.open(page, served.server.url + 'subnet.html');
        await listen(page);
        const why = 'Host IP Address to process, octet 1 follows Network IP in Decimal, octet 1';
        await s.type('HostSpinEdit1', '5');
        assert.equal(await s.text('HostSpinEdit1'), '199', 'the key changed nothing');
        assert.deepEqual((await heard(page)).map((h) => h.text), [why], 'told at once');
        await s.typeAtCaret('7');
        await s.press('Up');
        await s.press('Backspace');
        await sleep(quiet + 300);
        assert.deepEqual((await heard(page)).map((h) => h.text), [why], 'once, and no results changed');

        // Octet 4 is the host's own: typing there holds and explains nothing.
        await s.type('HostSpinEdit4', '9');
        assert.equal(await s.text('HostSpinEdit4'), '9');
        await s.click('HostSpinEdit1');
        await s.typeAtCaret('3');
        await page.waitForFunction((why) => window.heard.some((h, i) => i > 0 && h.text === why), { timeout: 3000 }, why);
        assert.equal((await heard(page)).filter((h) => h.text === why).length, 2, 'told again after the focus came back');
    } finally {
        await page.close();
    }
});

test('subnetslider: a change of class, bits or subnetting reads the whole mask and all the counts', async () => {
    const page = await served.browser.newPage();
    try {
        const s = await SliderPage.open(page, served.server.url + 'slider.html');
        await listen(page);
        const last = async (count) => {
            await page.waitForFunction((n) => window.heard.length >= n, { timeout: 3000 }, count);
            await sleep(quiet + 300);
            const all = await heard(page);
            assert.equal(all.length, count, 'one announcement for the change');
            return all[count - 1].text;
        };
        // Subnetting off: the counts are hidden, so the mask alone, as one dotted line.
        await s.clickItem('ClassSelect', 1);
        assert.equal(await last(1), 'Subnet mask: 255.255.0.0');

        await s.press('Subnetted', 'Space', 1);
        await last(2);
        // One borrowed bit more changes the mask's third byte and some counts: all are read.
        await s.press('BorrowedBits', 'ArrowRight', 1);
        const counts = ['Total number of subnets: 8', 'Usable subnets: 6', 'Number of hosts per network: 8192',
            'Useable hosts per network: 8190', 'Total Usable hosts: 49140'];
        const bits = await last(3);
        assert.ok(bits.startsWith('Subnet mask: 255.255.224.0. ' + counts.join('. ')), bits);

        // A new class with the same bits: the mask and every count again, those unchanged too.
        await s.clickItem('ClassSelect', 2);
        const classC = await last(4);
        assert.ok(classC.startsWith('Subnet mask: 255.255.255.224. Total number of subnets: 8. Usable subnets: 6. '
            + 'Number of hosts per network: 32. Useable hosts per network: 30. Total Usable hosts: 180'), classC);
    } finally {
        await page.close();
    }
});
