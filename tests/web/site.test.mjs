// The built site as it is published and served: each page loads the binding's code for the kinds
// of control its program shows and no other, every file no one addresses by name is named by its
// content, the compressed copies are the files, and make run-web's server sends each file of a
// page compressed and cached as its name allows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { launch } from './lib/browser.mjs';
import { runWeb } from './lib/run-web.mjs';
import { siteDir } from './lib/site.mjs';
import { COPIES, filesOf, siteFiles } from '../../web/publish.mjs';

const PAGES = ['subnet.html', 'slider.html'];
const HASHED = /\.([0-9a-f]{16})\.[a-z0-9]+$/;
const NAMED = /\.(html|webmanifest|txt)$|^sw\.js$/;
const COMPRESSIBLE = /\.(html|js|css|wasm|svg|webmanifest|json|txt)$/;

let browser;
let server;
before(async () => {
    browser = await launch();
    server = await runWeb(siteDir);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// A page in a browser context of its own: nothing cached, no service worker.
async function opened(path) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.close = () => context.close();
    const warnings = [];
    page.on('console', (m) => ['warn', 'error'].includes(m.type()) && warnings.push(m.text()));
    const responses = [];
    page.on('response', (r) => responses.push(r));
    await page.goto(server.url + path);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
    return { page, warnings, responses };
}

test('each page registers exactly the kinds of element its program makes', async () => {
    for (const path of PAGES) {
        const { page, warnings } = await opened(path);
        const { registered, made, menus, menuScript } = await page.evaluate(() => {
            const { kinds } = WebControls;
            const nameOf = (k) => Object.keys(kinds).find((name) => kinds[name] === k);
            const made = new Set();
            for (const el of document.querySelectorAll('#desktop *')) if (el.webKind) made.add(nameOf(el.webKind));
            return {
                registered: Object.keys(kinds).sort(),
                made: [...made].sort(),
                menus: document.querySelectorAll('#desktop .menu-title').length,
                menuScript: typeof WebControls.menuBar,
            };
        });
        assert.deepEqual(made, registered, path);
        assert.equal(menuScript !== 'undefined', menus > 0, `${path}: the menu's script with a menu to show`);
        assert.deepEqual(warnings.filter((w) => /No element kind|No view/.test(w)), [], path);
        await page.close();
    }
    // What one page has and the other has not: the split is real.
    assert.ok(readFileSync(join(siteDir, 'subnet.html'), 'utf8').includes('subnet-page.'));
});

test('every file is addressed by its name or named by its content, and its copies are the file', () => {
    const files = siteFiles(siteDir);
    const all = filesOf(siteDir);
    for (const file of files) {
        const body = readFileSync(join(siteDir, file));
        const hashed = file.match(HASHED);
        assert.ok(hashed || NAMED.test(file), `${file} is neither a page nor named by its content`);
        if (hashed) assert.equal(createHash('sha256').update(body).digest('hex').slice(0, 16), hashed[1], file);
        if (COMPRESSIBLE.test(file) && body.length > 1000)
            for (const copy of COPIES) assert.ok(all.includes(file + copy), `${file}${copy}`);
    }
    for (const copy of all.filter((f) => COPIES.some((c) => f.endsWith(c)))) {
        const file = copy.replace(/\.(br|gz)$/, '');
        const unpack = copy.endsWith('.br') ? brotliDecompressSync : gunzipSync;
        assert.deepEqual(unpack(readFileSync(join(siteDir, copy))), readFileSync(join(siteDir, file)), copy);
        assert.ok(readFileSync(join(siteDir, copy)).length < readFileSync(join(siteDir, file)).length, `${copy} is smaller`);
    }
});

test('make run-web sends each file of a page compressed, with its type, cached as its name allows', async () => {
    for (const path of PAGES) {
        const { page, responses } = await opened(path);
        const sent = responses.filter((r) => r.url().startsWith(server.url));
        assert.ok(sent.length >= 7, `${path}: ${sent.length} files`);
        // Each once: the module the page asks for early is the one it compiles.
        const names = sent.map((r) => r.url());
        assert.deepEqual(names.filter((n, i) => names.indexOf(n) !== i), [], path);
        for (const r of sent) {
            const name = new URL(r.url()).pathname.slice(1) || 'index.html';
            const headers = r.headers();
            assert.equal(r.status(), 200, name);
            assert.equal(headers['cache-control'], HASHED.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache', name);
            if (COMPRESSIBLE.test(name) && Number(headers['content-length']) > 100) assert.equal(headers['content-encoding'], 'br', name);
            if (name.endsWith('.wasm')) assert.equal(headers['content-type'], 'application/wasm', name);
            if (name.endsWith('.woff2')) assert.equal(headers['content-type'], 'font/woff2', name);
        }
        // Loaded again, the page's own files come from the browser's cache with no request; the
        // page itself is checked with the server, and found unchanged.
        const again = [];
        const listen = (r) => r.url().startsWith(server.url) && again.push(r);
        page.on('response', listen);
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
        page.off('response', listen);
        // (The browser fetches a page's icon its own way, past the cache.)
        const own = ['script', 'stylesheet', 'font', 'fetch'];
        let cached = 0;
        for (const r of again.filter((a) => own.includes(a.request().resourceType()))) {
            const name = new URL(r.url()).pathname.slice(1);
            assert.ok(HASHED.test(name), name);
            assert.ok(r.fromCache() || r.fromServiceWorker(), `${name} asked for again`);
            ++cached;
        }
        assert.ok(cached >= 6, `${path}: ${cached} files again`);
        await page.close();
    }
});
