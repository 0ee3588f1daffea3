// The pages in the language asked for: lang= in the address first, then the browser's languages
// (navigator.languages, here set as Chromium's Accept-Language, a plain list); <html lang> says which one is shown, a window's
// caption is translated and the counts are grouped as the language groups them. A language
// without a catalogue, or English asked first, gives the design's English.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedSite } from './lib/site.mjs';

const served = servedSite();

// The page opened with the browser's languages set, once the program has started.
async function opened(path, browserLanguages) {
    const context = await served.browser.createBrowserContext();
    const page = await context.newPage();
    page.close = () => context.close();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.setUserAgentOverride', {
        userAgent: await served.browser.userAgent(),
        acceptLanguage: browserLanguages,
    });
    await page.goto(served.server.url + path);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
    return page;
}

const shown = (page, control) =>
    page.$eval(`[data-control="${control}"]`, (el) => {
        const input = el.querySelector('input');
        return input ? input.value : el.textContent.trim();
    });

const SUBNET = '#net=10.0.0.0&bits=0';
const cases = [
    { what: 'lang= in the address', path: `subnet.html?lang=de${SUBNET}`, browser: 'en-US', lang: 'de' },
    { what: 'the browser\'s language, by its region', path: `subnet.html${SUBNET}`, browser: 'de-AT,de', lang: 'de' },
    { what: 'the first browser language with a catalogue', path: `subnet.html${SUBNET}`, browser: 'it,de', lang: 'de' },
    { what: 'English asked first', path: `subnet.html${SUBNET}`, browser: 'en-GB,de', lang: 'en' },
    { what: 'lang=en over the browser\'s German', path: `subnet.html?lang=en${SUBNET}`, browser: 'de-DE', lang: 'en' },
    { what: 'a language without a catalogue', path: `subnet.html?lang=xx${SUBNET}`, browser: 'en-US', lang: 'en' },
];
const subnetTexts = {
    de: { Label2: 'Netzklasse', UseableHostsEdit: '16.777.216', about: /Klassenbasiertes IPv4-Subnetting/, closeBox: 'Schließen' },
    en: { Label2: 'Network Class', UseableHostsEdit: '16,777,216', about: /Classful IPv4 subnetting/, closeBox: 'Close' },
};

for (const c of cases) {
    test(`subnet: ${c.what}`, async () => {
        const page = await opened(c.path, c.browser);
        try {
            assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
            const { about, closeBox, ...controls } = subnetTexts[c.lang];
            for (const [control, text] of Object.entries(controls)) assert.equal(await shown(page, control), text, control);
            assert.match(await page.$eval('[data-form="AboutBox"]', (el) => el.textContent), about);
            // One of the page's own words, around the windows.
            assert.equal(await page.$eval('[data-form="SubnetForm"] .close-box', (el) => el.ariaLabel), closeBox);
        } finally {
            await page.close();
        }
    });
}

test('slider: the menus, the caption of the class and the help window in German', async () => {
    const page = await opened('slider.html', 'de-DE,de');
    try {
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
        const menus = await page.$$eval('#desktop .menu-title', (els) => els.map((e) => e.textContent.trim()));
        assert.deepEqual(menus, ['Datei', 'Hilfe']);
        assert.match(await shown(page, 'ClassSelect'), /^Netzklasse wählen/);
        const help = await page.$eval('[data-form="BriefHelp"]', (el) => el.textContent);
        assert.match(help, /Schließen/);
    } finally {
        await page.close();
    }
});
