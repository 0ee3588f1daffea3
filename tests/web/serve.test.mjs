// make run-web's server (scripts/serve-web.py) on a small site of its own: each file in the
// encoding the request accepts, with its type and caching; validators; nothing but the site's
// own files, on the loopback address alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { connect } from 'node:net';
import { mkdir, mkdtemp, rm, symlink, utimes, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { runWeb } from './lib/run-web.mjs';
import { writeSiteFile } from '../../web/publish.mjs';

const HASH = '0123456789abcdef';
const text = (n) => Buffer.from(`<!doctype html><title>${'page '.repeat(n)}</title>\n`);
const files = {
    'index.html': text(200),
    [`page.${HASH}.js`]: Buffer.from('console.log("a script");\n'.repeat(100)),
    [`page.${HASH}.css`]: Buffer.from('body { margin: 0 }\n'.repeat(100)),
    [`program.${HASH}.wasm`]: Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(4000)]),
    [`fonts/Face.${HASH}.woff2`]: Buffer.from('wOF2 not compressible here'),
    'manifest.webmanifest': Buffer.from(JSON.stringify({ name: 'x'.repeat(2000) })),
    'tiny.txt': Buffer.from('x'),
};

let root;
let outside;
let server;
before(async () => {
    const top = await mkdtemp(join(tmpdir(), 'subnet-serve-'));
    root = join(top, 'site');
    outside = join(top, 'outside');
    await mkdir(outside, { recursive: true });
    await writeFile(join(outside, 'secret.txt'), 'not the site\n');
    for (const [name, body] of Object.entries(files)) writeSiteFile(root, name, body);
    await writeFile(join(root, '.hidden'), 'hidden\n');
    await symlink(outside, join(root, 'link-out'));
    await symlink(join(outside, 'secret.txt'), join(root, 'secret-link.txt'));
    server = await runWeb(root);
});
after(async () => {
    await server?.close();
    if (root) await rm(join(root, '..'), { recursive: true, force: true });
});

// One request, the path sent as written (no client normalises it): status, headers, body.
function get(path, headers = {}, method = 'GET') {
    const { port } = new URL(server.url);
    return new Promise((done, fail) => {
        const req = request({ host: '127.0.0.1', port, path, method, headers }, (res) => {
            const chunks = [];
            res.on('data', (c) => chunks.push(c));
            res.on('end', () => done({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
        });
        req.on('error', fail);
        req.end();
    });
}

const decoded = (r) =>
    ({ br: brotliDecompressSync, gzip: gunzipSync }[r.headers['content-encoding']] ?? ((b) => b))(r.body);

test('each file comes in the encoding the request accepts, and decodes to the file itself', async () => {
    const cases = [
        ['br, gzip', 'br'],
        ['gzip, deflate, br, zstd', 'br'],
        ['gzip', 'gzip'],
        ['br;q=0, gzip', 'gzip'],
        ['gzip;q=0, br;q=0', undefined],
        ['identity', undefined],
        ['*', 'br'],
        ['*;q=0, gzip', 'gzip'],
        ['', undefined],
        [undefined, undefined],
        ['BR', 'br'],
        ['br;q=nonsense, gzip', 'gzip'],
    ];
    for (const name of ['index.html', `page.${HASH}.js`, `program.${HASH}.wasm`]) {
        for (const [accept, encoding] of cases) {
            const r = await get('/' + name, accept === undefined ? {} : { 'Accept-Encoding': accept });
            const what = `${name}, Accept-Encoding ${accept}`;
            assert.equal(r.status, 200, what);
            assert.equal(r.headers['content-encoding'], encoding, what);
            assert.equal(r.headers.vary, 'Accept-Encoding', what);
            assert.equal(Number(r.headers['content-length']), r.body.length, what);
            assert.deepEqual(decoded(r), files[name], what);
        }
    }
    // No copy is smaller than a font or a one-byte file: the file itself, and nothing to vary.
    for (const name of [`fonts/Face.${HASH}.woff2`, 'tiny.txt']) {
        const r = await get('/' + name, { 'Accept-Encoding': 'br, gzip' });
        assert.equal(r.headers['content-encoding'], undefined, name);
        assert.equal(r.headers.vary, undefined, name);
        assert.deepEqual(r.body, files[name], name);
    }
});

test('each file has its type, and a year of caching only where its name carries its digest', async () => {
    const cases = [
        ['/', 'text/html; charset=utf-8', 'no-cache'],
        ['/index.html', 'text/html; charset=utf-8', 'no-cache'],
        [`/page.${HASH}.js`, 'text/javascript; charset=utf-8', 'public, max-age=31536000, immutable'],
        [`/page.${HASH}.css`, 'text/css; charset=utf-8', 'public, max-age=31536000, immutable'],
        [`/program.${HASH}.wasm`, 'application/wasm', 'public, max-age=31536000, immutable'],
        [`/fonts/Face.${HASH}.woff2`, 'font/woff2', 'public, max-age=31536000, immutable'],
        ['/manifest.webmanifest', 'application/manifest+json', 'no-cache'],
        ['/tiny.txt', 'text/plain; charset=utf-8', 'no-cache'],
        [`/page.${HASH}.js?v=2#x`, 'text/javascript; charset=utf-8', 'public, max-age=31536000, immutable'],
    ];
    for (const [path, type, cache] of cases) {
        const r = await get(path);
        assert.equal(r.status, 200, path);
        assert.equal(r.headers['content-type'], type, path);
        assert.equal(r.headers['cache-control'], cache, path);
        assert.equal(r.headers['x-content-type-options'], 'nosniff', path);
    }
    const head = await get('/index.html', { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.ok(Number(head.headers['content-length']) > 0);
});

test('a check with the validators of the file as it is answers 304, and the changed file in full', async () => {
    const first = await get('/index.html', { 'Accept-Encoding': 'br' });
    const again = await get('/index.html', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal(again.headers['cache-control'], 'no-cache');
    // The tag is the encoding's: the gzip copy is another body.
    const gzip = await get('/index.html', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
    assert.equal(gzip.status, 200);
    const since = await get('/index.html', { 'If-Modified-Since': first.headers['last-modified'] });
    assert.equal(since.status, 304);

    const changed = text(300);
    writeSiteFile(root, 'index.html', changed);
    const later = new Date(Date.now() + 5000);
    for (const f of ['index.html', 'index.html.br', 'index.html.gz']) await utimes(join(root, f), later, later);
    const after = await get('/index.html', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
    assert.equal(after.status, 200);
    assert.deepEqual(decoded(after), changed);
});

test('nothing outside the site, nor hidden, nor a compressed copy by its own name, is served', async () => {
    const refused = [
        '/../outside/secret.txt',
        '/%2e%2e/outside/secret.txt',
        '/.%2e/outside/secret.txt',
        '/fonts/..%2f..%2foutside%2fsecret.txt',
        '/%2e%2e%2foutside%2fsecret.txt',
        '//../outside/secret.txt',
        '/link-out/secret.txt',
        '/secret-link.txt',
        '/.hidden',
        '/index.html.br',
        `/page.${HASH}.js.gz`,
        '/nothing.html',
        '/fonts/',
    ];
    for (const path of refused) {
        const r = await get(path);
        assert.ok(r.status === 404 || r.status === 400, `${path}: ${r.status}`);
        assert.doesNotMatch(r.body.toString(), /not the site|hidden/, path);
    }
    for (const path of ['/index.html%00.txt', '/%ff', '/a\\..\\..\\outside\\secret.txt']) assert.equal((await get(path)).status, 400, path);
    const folder = await get('/fonts?x=1');
    assert.equal(folder.status, 301);
    assert.equal(folder.headers.location, '/fonts/?x=1');
    assert.equal((await get('/', {}, 'POST')).status, 501);
});

test('the server listens on 127.0.0.1 alone', async () => {
    const { port } = new URL(server.url);
    const reaches = (host) =>
        new Promise((done) => {
            const socket = connect({ host, port: Number(port) });
            socket.once('connect', () => {
                socket.destroy();
                done(true);
            });
            socket.once('error', () => done(false));
        });
    assert.equal(await reaches('127.0.0.1'), true);
    // Another loopback address reaches any server that listens on all of them.
    assert.equal(await reaches('127.0.0.2'), false);
});
