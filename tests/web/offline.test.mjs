// The site kept by its service worker: after one visit both programs start and work with no
// network at all, a new build replaces the old cache, and both pages can be installed as apps.
// The site is served from a folder below the server's root, as a host may put it anywhere.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { appendFile, cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from './lib/browser.mjs';
import { serve } from './lib/server.mjs';
import { siteFiles, stampWorker } from '../../web/publish.mjs';

const site = process.env.WEB_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const web = fileURLToPath(new URL('../../web/', import.meta.url));
const folder = 'some/folder';

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

// A copy of the site under a scratch root of its own, served on the loopback address.
async function hostedCopy() {
    const root = await mkdtemp(join(tmpdir(), 'subnet-offline-'));
    await cp(site, join(root, folder), { recursive: true });
    const server = await serve(root);
    return {
        root,
        dir: join(root, folder),
        server,
        url: (page) => `${server.url}${folder}/${page}`,
        close: async () => {
            await server.close();
            await rm(root, { recursive: true, force: true });
        },
    };
}

async function started(page) {
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
}

// Until the page's worker is active and has filled its cache: the cache's name and its files.
async function kept(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        const worker = registration.active;
        if (worker.state !== 'activated')
            await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
        const names = await caches.keys();
        const files = [];
        for (const name of names)
            for (const request of await (await caches.open(name)).keys())
                files.push(request.url.slice(registration.scope.length));
        return { names, files: files.sort() };
    });
}

async function offline(page) {
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
        offline: true,
        latency: 0,
        downloadThroughput: -1,
        uploadThroughput: -1,
    });
    return session;
}

// subnet works: a class A first octet makes the class "A".
async function subnetWorks(page) {
    const input = await page.$('[data-control="IPSpinEdit1"] input');
    await input.click({ clickCount: 3 });
    await page.keyboard.type('10');
    const shown = await page.$eval('[data-control="NetworkClassEdit"] input', (e) => e.value);
    assert.equal(shown, 'A');
}

// subnetslider works: a step of the second octet shows it in decimal.
async function sliderWorks(page) {
    await page.$eval('[data-control="SecondOctet"]', (e) => (e.querySelector('[tabindex]') ?? e).focus());
    await page.keyboard.press('ArrowRight');
    const shown = await page.$eval('[data-control="oct2dec"]', (e) => e.textContent);
    assert.equal(shown, '1');
}

test('after one visit to the index, both programs start and work with no network at all', async () => {
    const host = await hostedCopy();
    const page = await browser.newPage();
    try {
        await page.goto(host.url('index.html'));
        const cache = await kept(page);
        assert.equal(cache.names.length, 1);
        // The whole site but the worker itself, which the browser keeps apart, and the compressed
        // copies beside its files, which a server sends in their place.
        const files = siteFiles(host.dir).filter((f) => f !== 'sw.js');
        assert.deepEqual(cache.files, files);

        await host.close();
        await offline(page);
        const reached = await page.evaluate((url) => fetch(url).then(() => true, () => false), host.server.url + 'elsewhere');
        assert.equal(reached, false, 'the network is still there');

        await page.goto(host.url('subnet.html'));
        await started(page);
        await subnetWorks(page);
        await page.goto(host.url('slider.html'));
        await started(page);
        await sliderWorks(page);
        // Practice as the index's entry and the app's shortcut open it.
        await page.goto(host.url('subnet.html#practice'));
        await started(page);
        assert.ok(await page.$eval('[data-control="CheckButton"]', (e) => e.getClientRects().length > 0), 'practising');
        // The site's folder itself is its index.
        await page.goto(host.url(''));
        assert.match(await page.title(), /Subnet Calculators/);
        // A translated page: its catalogue is kept too, so the program starts in German (the page
        // says German only once the catalogue has come), and so is the index in German.
        await page.goto(host.url('slider.html?lang=de'));
        await started(page);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
        assert.equal(await page.title(), 'Subnetzrechner — mit Schiebereglern');
        await sliderWorks(page);
        await page.goto(host.url('index.de.html'));
        assert.equal(await page.title(), 'Subnetzrechner');
    } finally {
        await page.close();
        await host.close();
    }
});

test('a new build of the site replaces the old cache, and an unchanged one keeps it', async () => {
    const host = await hostedCopy();
    const page = await browser.newPage();
    const stamp = () => stampWorker(host.dir, join(web, 'sw.js'));
    try {
        const worker = await readFile(join(host.dir, 'sw.js'), 'utf8');
        stamp();
        assert.equal(await readFile(join(host.dir, 'sw.js'), 'utf8'), worker);

        await page.goto(host.url('subnet.html'));
        await started(page);
        const first = await kept(page);

        await appendFile(join(host.dir, 'index.html'), '<!-- the next build -->\n');
        stamp();
        assert.notEqual(await readFile(join(host.dir, 'sw.js'), 'utf8'), worker);
        await page.reload();
        await started(page);
        const next = await page.evaluate(async (old) => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            for (const end = Date.now() + 20000; Date.now() < end; ) {
                const names = await caches.keys();
                if (names.length === 1 && names[0] !== old) {
                    const index = await (await caches.open(names[0])).match('index.html');
                    return { names, index: await index.text() };
                }
                await new Promise((done) => setTimeout(done, 50));
            }
            return { names: await caches.keys(), index: '' };
        }, first.names[0]);
        assert.equal(next.names.length, 1);
        assert.notEqual(next.names[0], first.names[0]);
        assert.match(next.index, /the next build/);
    } finally {
        await page.close();
        await host.close();
    }
});

// Each PNG icon of a manifest is a picture of the size it declares; a maskable one keeps all
// of the picture inside the safe zone, the circle of 40% radius about its centre, with nothing
// but its ground outside, so that a launcher's mask of any shape cuts nothing of it.
async function iconsAreAsDeclared(page, icons) {
    for (const icon of icons.filter((i) => i.type === 'image/png')) {
        const drawn = await page.evaluate(async (src) => {
            const image = new Image();
            image.src = src;
            await image.decode();
            const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
            const ground = data.slice(0, 4).join();
            let outside = 0;
            let inside = 0;
            for (let y = 0; y < height; ++y)
                for (let x = 0; x < width; ++x) {
                    const at = 4 * (y * width + x);
                    const differs = data.slice(at, at + 4).join() !== ground;
                    const r = Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) / width;
                    if (differs && r > 0.4) ++outside;
                    if (differs && r <= 0.4) ++inside;
                }
            return { sizes: `${width}x${height}`, outside, inside };
        }, icon.src);
        assert.equal(drawn.sizes, icon.sizes, icon.src);
        if (icon.purpose === 'maskable') {
            assert.equal(drawn.outside, 0, `${icon.src} draws outside the safe zone`);
            assert.ok(drawn.inside > 0, `${icon.src} draws nothing`);
        }
    }
}

test('both programs can be installed as apps, each with its own manifest and icons', async () => {
    const host = await hostedCopy();
    const page = await browser.newPage();
    try {
        // Each icon named by its content, as every file the pages and manifests name.
        // A page in another language links that language's manifest: the same app, by its id,
        // under its translated name, started in that language.
        for (const [file, id, name, icon] of [
            ['subnet.html', 'subnet.html', 'Tabbed Subnet Calculator', /^icons\/subnet-256\.[0-9a-f]{16}\.png$/],
            ['slider.html', 'slider.html', 'Slider Subnet Calculator', /^icons\/subnetslider-256\.[0-9a-f]{16}\.png$/],
            ['subnet.html?lang=de', 'subnet.html', 'Subnetzrechner mit Registerkarten', /^icons\/subnet-256\.[0-9a-f]{16}\.png$/],
        ]) {
            await page.goto(host.url(file));
            await started(page);
            await kept(page);
            const session = await page.createCDPSession();
            // The manifest the browser holds is the one the page links, in the page's language.
            const manifest = await session.send('Page.getAppManifest');
            assert.equal(manifest.url, await page.$eval('link[rel="manifest"]', (l) => l.href), file);
            assert.deepEqual(manifest.errors, [], file);
            const data = JSON.parse(manifest.data);
            assert.equal(data.name, name);
            assert.equal(data.start_url, file);
            assert.ok(data.icons.some((i) => icon.test(i.src) && i.sizes === '256x256'), file);
            // What launchers and splash screens ask for: 192 and 512 pixels, plain and maskable.
            for (const purpose of ['any', 'maskable'])
                for (const sizes of ['192x192', '512x512'])
                    assert.ok(data.icons.some((i) => (i.purpose ?? 'any') === purpose && i.sizes === sizes), `${file}: ${purpose} ${sizes}`);
            await iconsAreAsDeclared(page, data.icons);
            const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, [], file);
            // The app's identity is its id, resolved against the site's origin, and no longer
            // the start page's address.
            assert.equal(data.id, id);
            assert.equal((await session.send('Page.getAppId')).appId, new URL(data.id, host.server.url).href);
            await session.detach();
        }
    } finally {
        await page.close();
        await host.close();
    }
});
