// The README's pictures of slider.html, from headless Chromium, the same scenes as the Qt ones:
// class C network 192.168.1.0 with subnetting off; with three bits borrowed, the network and
// broadcast addresses of subnet 2, its host 13, and host 13 of subnet 0, which is not usable;
// and the help and about windows. Every value is set with the keys, as a user would.
// Usage: node slider-screenshots.mjs SITE DIR [LANG]
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { pageAddress, screenshotArgs } from './lib/screenshot-args.mjs';
import { SliderPage } from './slider-page.mjs';

const { site, dir, lang } = screenshotArgs('slider-screenshots.mjs');

// A bar to a position from its Min: Home, then Right as often as it takes.
async function slide(s, bar, steps) {
    await s.press(bar, 'Home', 1);
    await s.press(bar, 'ArrowRight', steps);
}

async function save(s, form, file) {
    // No focus ring in the picture: the focus goes to the page itself.
    await s.page.evaluate(() => document.activeElement?.blur());
    await s.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await (await s.windowHandle(form)).screenshot({ path: join(dir, file) });
    console.log(join(dir, file));
}

await mkdir(dir, { recursive: true });
const server = await serve(site);
const browser = await launch({ width: 900, height: 640 });
try {
    const s = await SliderPage.open(await browser.newPage(), pageAddress(server, 'slider.html', lang));
    await s.clickItem('ClassSelect', 2);
    await slide(s, 'SecondOctet', 168);
    await slide(s, 'thirdoctet', 1);
    await slide(s, 'FourthOctet', 77);
    await save(s, 'Snform', 'slider-off.png');

    await s.click('Subnetted');
    await s.press('BorrowedBits', 'ArrowRight', 1);  // from 2 to 3 bits
    for (const [octet, file] of [[64, 'slider-network.png'], [95, 'slider-broadcast.png'], [77, 'slider-host.png'],
        [13, 'slider-unusable.png']]) {
        await slide(s, 'FourthOctet', octet);
        await save(s, 'Snform', file);
    }

    await s.chooseNamed('Help1', 'SubnetCalculator1');
    await save(s, 'BriefHelp', 'slider-help.png');
    await s.chooseNamed('Help1', 'About1');
    await save(s, 'aboutform', 'slider-about.png');
} finally {
    await browser.close();
    await server.close();
}
