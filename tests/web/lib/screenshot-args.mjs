// The command line of the screenshot scripts: SITE DIR [LANG]. With a language, every page is
// opened with lang=LANG in its address, as a user would link to it.
import { resolve } from 'node:path';

export function screenshotArgs(script) {
    const [site, dir, lang] = process.argv.slice(2);
    if (!site || !dir) {
        console.error(`usage: node ${script} SITE DIR [LANG]`);
        process.exit(2);
    }
    return { site: resolve(site), dir: resolve(dir), lang };
}

// The address of file (with any #link) on the server, in the language asked for.
export function pageAddress(server, file, lang) {
    const url = new URL(file, server.url);
    if (lang) url.searchParams.set('lang', lang);
    return url.href;
}
