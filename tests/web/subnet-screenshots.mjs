// The README's pictures of subnet.html, from headless Chromium: the worked example (class C,
// 2 subnet bits, host 199.0.0.77) on "Main", its second subnet on "Subnet Details", and the
// about box, each window with the frame the page draws. Usage: node subnet-screenshots.mjs SITE DIR [LANG]
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { pageAddress, screenshotArgs } from './lib/screenshot-args.mjs';
import { SubnetPage } from './subnet-page.mjs';

const { site, dir, lang } = screenshotArgs('subnet-screenshots.mjs');

// Clicks a point of a control that no other control covers, so the field being typed in
// loses the focus and no caret is drawn.
async function clickBlank(s, name, x, y) {
    const box = await (await s.element(name)).boundingBox();
    await s.page.mouse.click(box.x + x, box.y + y);
}

async function save(s, form, file) {
    const el = await s.element(form);
    await s.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await el.screenshot({ path: join(dir, file) });
    console.log(join(dir, file));
}

await mkdir(dir, { recursive: true });
const server = await serve(site);
const browser = await launch({ width: 900, height: 640 });
try {
    const s = await SubnetPage.open(await browser.newPage(), pageAddress(server, 'subnet.html', lang));
    await s.type('SubnetBitsSpinEdit', '2');
    await s.type('HostSpinEdit4', '77');
    await clickBlank(s, 'Panel2', 600, 350);
    await save(s, 'SubnetForm', 'subnet-main.png');
    await s.clickTab(1);
    await s.type('SelectASubnetSpinEdit', '2');
    await clickBlank(s, 'Panel3', 300, 32);
    await save(s, 'SubnetForm', 'subnet-details.png');
    await s.clickTab(0);
    await s.click('AboutButton');
    await save(s, 'AboutBox', 'subnet-about.png');
} finally {
    await browser.close();
    await server.close();
}
