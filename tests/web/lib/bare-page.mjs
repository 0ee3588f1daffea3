// The benchmarks' bare page (bench/web/bare.html: the programs' fonts and one line of text, no
// program) beside the programs' pages, as the built site names and compresses its files.
import { cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { siteFiles, writeSiteFile } from '../../../web/publish.mjs';

const source = new URL('../../../bench/web/bare.html', import.meta.url);

// bare.html with each font it names as the site names it (fonts/NAME.<digest>.woff2).
export async function barePage(site) {
    const fonts = siteFiles(site).filter((f) => f.startsWith('fonts/') && f.endsWith('.woff2'));
    return (await readFile(source, 'utf8')).replace(/fonts\/([\w-]+)\.woff2/g, (whole, face) => {
        const served = fonts.find((f) => f.startsWith(`fonts/${face}.`));
        if (!served) throw new Error(`the site has no font ${face}`);
        return served;
    });
}

// A scratch copy of the site with bare.html beside its pages, compressed as the build compresses
// the pages; close() removes it.
export async function siteWithBarePage(site) {
    const dir = await mkdtemp(join(tmpdir(), 'subnet-bare-'));
    await cp(site, dir, { recursive: true });
    writeSiteFile(dir, 'bare.html', Buffer.from(await barePage(site), 'utf8'));
    return { dir, close: () => rm(dir, { recursive: true, force: true }) };
}
