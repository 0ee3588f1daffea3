// Lighthouse (pinned in tests/web/package.json) on both programs' pages and the bare page, all
// served by make run-web's server (scripts/serve-web.py) on a free port of the loopback address,
// with the mobile and desktop presets, in interleaved rounds: each round runs every page once
// per preset, in an order turned by one each round. Per page and preset: the category scores
// and the simulated metrics, medians with the least and greatest round, against the goals.
// Measured, never asserted. Lighthouse's mobile preset simulates a mid-range phone on a slow 4G
// network (150 ms round trips, 1.6 Mbit/s, a CPU four times slower) from one unthrottled load.
//   node lighthouse.mjs SITE
import { siteWithBarePage } from '../../tests/web/lib/bare-page.mjs';
import { launch } from '../../tests/web/lib/browser.mjs';
import { audit, failing, notRun, PRESETS } from '../../tests/web/lib/lighthouse.mjs';
import { runWeb } from '../../tests/web/lib/run-web.mjs';
import { goal, row, summary } from './stats.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: node lighthouse.mjs SITE');
    process.exit(2);
}
const ROUNDS = Number(process.env.BENCH_LIGHTHOUSE_ROUNDS ?? 3);
const PAGES = ['bare.html', 'subnet.html', 'slider.html'];
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = [
    ['first-contentful-paint', 'first contentful paint'],
    ['largest-contentful-paint', 'largest contentful paint'],
    ['speed-index', 'speed index'],
    ['total-blocking-time', 'total blocking time'],
];
const s = (x) => `${(x / 1000).toFixed(2)} s`;
const score = (x) => String(Math.round(x * 100));

const served = await siteWithBarePage(site);
const server = await runWeb(served.dir);
const browser = await launch({ debuggingPort: true });
try {
    const runs = {};
    const below = {};
    const errors = new Set();
    for (let round = 0; round < ROUNDS; ++round) {
        for (const preset of PRESETS) {
            for (let i = 0; i < PAGES.length; ++i) {
                const path = PAGES[(round + i) % PAGES.length];
                const lhr = await audit(browser, server.url + path, preset);
                (runs[`${preset} ${path}`] ??= []).push(lhr);
                for (const category of CATEGORIES)
                    for (const id of failing(lhr, category)) (below[`${preset} ${path} ${category}`] ??= new Set()).add(id.replace(/ \(.*/, ''));
                for (const e of notRun(lhr)) errors.add(e);
            }
        }
    }

    console.log(`\nLighthouse ${runs[`mobile ${PAGES[0]}`][0].lighthouseVersion} in ${await browser.version()}, served by scripts/serve-web.py, ${ROUNDS} rounds, medians and the range of the rounds:`);
    for (const preset of PRESETS) {
        for (const path of PAGES) {
            const lhrs = runs[`${preset} ${path}`];
            const program = path !== 'bare.html';
            console.log(`  ${preset}, ${path}${program ? '' : ' (the same fonts, no program)'}`);
            for (const category of CATEGORIES) {
                const c = summary(lhrs.map((l) => l.categories[category].score));
                let target = '';
                if (program && category === 'performance' && preset === 'mobile') target = goal('at least 98', c.median >= 0.98);
                else if (program && category !== 'performance') target = goal('100', c.median === 1);
                row(`  ${category}`, c, score, target);
            }
            for (const [id, label] of METRICS) {
                const m = summary(lhrs.map((l) => l.audits[id].numericValue));
                let target = '';
                if (program && preset === 'mobile' && id === 'first-contentful-paint') target = goal('at most 1.2 s', m.median <= 1200);
                if (program && preset === 'mobile' && id === 'largest-contentful-paint') target = goal('at most 1.5 s', m.median <= 1500);
                row(`  ${label} (simulated)`, m, s, target);
            }
            row('  cumulative layout shift', summary(lhrs.map((l) => l.audits['cumulative-layout-shift'].numericValue)), (x) => x.toFixed(3));
            for (const category of CATEGORIES) {
                const ids = below[`${preset} ${path} ${category}`];
                if (ids) console.log(`    ${category} below full marks in some round: ${[...ids].join(', ')}`);
            }
        }
    }
    if (errors.size) {
        console.log('  audits Lighthouse could not run in this browser:');
        for (const e of errors) console.log(`    ${e}`);
    }
} finally {
    await browser.close();
    await server.close();
    await served.close();
}
