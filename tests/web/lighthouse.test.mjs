// Lighthouse on both programs' pages as make run-web serves them, with its mobile and desktop
// presets: what does not move from run to run, the accessibility, best-practices and SEO scores
// and the audits of how the site is built and served. The performance figures are make bench's.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './lib/browser.mjs';
import { audit, failing, PRESETS } from './lib/lighthouse.mjs';
import { runWeb } from './lib/run-web.mjs';
import { siteDir } from './lib/site.mjs';

const PAGES = ['subnet.html', 'slider.html'];
const CATEGORIES = ['accessibility', 'best-practices', 'seo'];
// A description for search results, fonts that say how they show while loading, text sent
// compressed, files cached for long, and no page loading a program's code it does not run.
const AUDITS = ['meta-description', 'font-display', 'uses-text-compression', 'uses-long-cache-ttl', 'unused-javascript'];

let browser;
let server;
before(async () => {
    browser = await launch({ debuggingPort: true });
    server = await runWeb(siteDir);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

for (const preset of PRESETS) {
    test(`${preset}: both pages score full marks in accessibility, best practices and SEO, and pass the site's audits`, async () => {
        for (const path of PAGES) {
            const lhr = await audit(browser, server.url + path, preset);
            for (const category of CATEGORIES)
                assert.equal(lhr.categories[category].score, 1, `${path} ${category}: ${failing(lhr, category).join(', ')}`);
            for (const id of AUDITS) {
                const a = lhr.audits[id];
                // Run and scored, not left out as not applying or failed to run.
                assert.ok(['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode), `${path} ${id}: ${a.scoreDisplayMode} ${a.errorMessage ?? ''}`);
                assert.equal(a.score, 1, `${path} ${id}: ${JSON.stringify(a.details?.items ?? [])}`);
            }
        }
    });
}
