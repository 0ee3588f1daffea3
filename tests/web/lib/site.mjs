// The built site, served on the loopback address, and one browser, for the tests of a file:
// servedSite() sets them up before the tests and closes them after.
import { before, after } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launch } from './browser.mjs';
import { serve } from './server.mjs';

export const siteDir = process.env.WEB_SITE_DIR ?? fileURLToPath(new URL('../../../build-web/site/', import.meta.url));

export function servedSite() {
    const served = { server: null, browser: null };
    before(async () => {
        served.server = await serve(siteDir);
        served.browser = await launch();
    });
    after(async () => {
        await served.browser?.close();
        await served.server?.close();
    });
    return served;
}
