// Lighthouse (pinned in package.json) on a page, in a browser launched with a debugging port
// (launch({ debuggingPort: true })), with either of its presets: mobile (its default: a
// mid-range phone on a slow 4G network, simulated) or desktop.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

export const PRESETS = ['mobile', 'desktop'];

// The report of one run, as Lighthouse's result object (lhr).
export async function audit(browser, url, preset) {
    const config = { mobile: undefined, desktop: desktopConfig }[preset];
    const result = await lighthouse(url, { port: browser.debuggingPort, output: 'json', logLevel: 'error' }, config);
    if (!result?.lhr) throw new Error(`Lighthouse gave no report for ${url}`);
    if (result.lhr.runtimeError) throw new Error(`Lighthouse on ${url}: ${result.lhr.runtimeError.message}`);
    return result.lhr;
}

// The audits of a category that scored below full marks, each as "id (score)".
export function failing(lhr, category) {
    return lhr.categories[category].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((a) => a.score !== null && a.score < 1)
        .map((a) => `${a.id} (${a.score})`);
}

// The audits Lighthouse could not run, each as "id: why".
export function notRun(lhr) {
    return Object.values(lhr.audits).filter((a) => a.scoreDisplayMode === 'error').map((a) => `${a.id}: ${a.errorMessage}`);
}
