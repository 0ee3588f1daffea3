// Both pages audited by axe-core (WCAG 2.0 to 2.2, A and AA, and its best practices) in every
// state a user brings them to, in the desktop layout (by the mouse) and in the phone layout
// (390 × 844, by touch): subnet's Main and Subnet Details pages and its about box; the slider's
// main window, an open menu, its help window, its about window, and both of those at once.
// Every rule's findings are listed per state, so a failure names what to mend and where.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { servedSite } from './lib/site.mjs';
import { emulatePhone, Touch } from './lib/phone.mjs';
import { SliderPage } from './slider-page.mjs';
import { SubnetPage } from './subnet-page.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

const served = servedSite();

const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// The violations of the page as it is now: rule, impact and the elements it found, by their
// control's name where they have one. A target too small that axe cannot be sure is one (an
// element out of the Tab order, as a menu's items are) it leaves for review; a finger or a
// mouse still aims at it, so here it counts as found.
async function audit(page) {
    await settle(page);
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
    return page.evaluate(async (tags) => {
        const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
        const found = [...result.violations, ...result.incomplete.filter((v) => v.id === 'target-size')];
        return found.map((v) => ({
            rule: v.id,
            impact: v.impact,
            nodes: v.nodes.map((n) => {
                const el = document.querySelector(n.target[0]);
                const control = el?.closest('[data-control]')?.dataset.control ?? el?.closest('[data-form]')?.dataset.form;
                return (control ? control + ' ' : '') + n.target.join(' ') + ': ' + n.failureSummary.split('\n').slice(1).join(' ').trim();
            }),
        }));
    }, tags);
}

// A user's way through each page: a tap on the phone, a click on the desktop, at the middle of
// what is shown.
function pointer(page, touch) {
    return async (handle) => {
        if (touch) return touch.tapAt(handle);
        await handle.evaluate((e) => e.scrollIntoView({ block: 'nearest' }));
        const box = await handle.boundingBox();
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    };
}

const byText = (page, selector, text) =>
    page.evaluateHandle((selector, text) => [...document.querySelectorAll(selector)].find((el) => el.textContent === text && el.getClientRects().length > 0), selector, text);

// The states of both pages, each reached from the one before it.
const journeys = {
    'subnet.html': [
        ['Main', async () => {}],
        ['Subnet Details', async (page, s, hit) => hit((await (await s.element('TabbedNotebook1')).$$('[role="tab"]'))[1])],
        ['about box', async (page, s, hit) => {
            await hit((await (await s.element('TabbedNotebook1')).$$('[role="tab"]'))[0]);
            await hit(await s.element('AboutButton'));
        }],
    ],
    'slider.html': [
        ['main window', async () => {}],
        ['Help menu open', async (page, s, hit) => hit(await byText(page, '.menu-title', 'Help'))],
        ['help window', async (page, s, hit) => hit(await byText(page, '.menu-popup.open .menu-item', 'Subnet Calculator'))],
        ['help and about windows', async (page, s, hit) => {
            // The main window is brought to the front first by a press on its mask's caption,
            // or where the phone's help sheet covers that, on a bare spot of the window: the help
            // window stands over its menu bar on the desktop.
            const title = await byText(page, '.menu-title', 'Help');
            const caption = await s.element('masklabel');
            await new SliderPage(page).reach(title);
            await new SliderPage(page).reach(caption);
            if (!(await page.$eval('[data-form="Snform"]', (w) => w.contains(document.activeElement)))) await hit(caption);
            await hit(title);
            await settle(page);
            await hit(await byText(page, '.menu-popup.open .menu-item', 'About'));
        }],
        ['about window', async (page, s, hit) => hit(await page.$('[data-form="BriefHelp"] [data-control="Button1"]'))],
    ],
    // The slider practising: its strip with a task, then with a check's verdict.
    'slider.html#practice&task=broadcast&net=192.168.1.0&bits=2&subnet=1': [
        ['practising', async () => {}],
        ['checked', async (page, s, hit) => hit(await s.element('CheckButton'))],
    ],
};

for (const layout of ['desktop', 'phone']) {
    test(`axe finds nothing in any state of either page, ${layout} layout`, async () => {
        const found = [];
        for (const [file, states] of Object.entries(journeys)) {
            const page = await served.browser.newPage();
            const cdp = layout === 'phone' ? await emulatePhone(page, 390, 844) : null;
            const s = await SubnetPage.open(page, served.server.url + file);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.layout ?? 'desktop'), layout, file);
            const hit = pointer(page, cdp && new Touch(cdp));
            for (const [state, reach] of states) {
                await reach(page, s, hit);
                for (const v of await audit(page)) found.push({ where: `${file} ${state}`, ...v });
            }
            await page.close();
        }
        if (process.env.AUDIT_FIGURES) {
            const counts = {};
            for (const v of found) counts[`${v.rule} (${v.impact})`] = [...(counts[`${v.rule} (${v.impact})`] ?? []), `${v.where}: ${v.nodes.length}`];
            console.log(layout, JSON.stringify(counts, null, 1));
        }
        assert.deepEqual(found, [], found.map((v) => `${v.where}: ${v.rule}\n  ${v.nodes.join('\n  ')}`).join('\n'));
    });
}
