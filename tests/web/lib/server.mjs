// A static file server on the loopback address, on a port the system picks: the tests start
// their own, so nothing else need be running and two runs never clash.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.woff': 'font/woff',
    '.ttf': 'font/ttf',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
};

// The file a URL path names in the first root that has it, or null; nothing outside the roots.
async function resolve(roots, urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
        return null;
    }
    if (path.includes('\0')) return null;
    if (path.endsWith('/')) path += 'index.html';
    const relative = normalize(path).replace(/^([/\\])+/, '');
    if (relative.split(/[/\\]/).includes('..')) return null;
    for (const root of roots) {
        const file = join(root, relative);
        if (!file.startsWith(normalize(root + sep))) continue;
        try {
            if ((await stat(file)).isFile()) return file;
        } catch {
            // not in this root
        }
    }
    return null;
}

// Serves the roots (the first that has a file wins) on 127.0.0.1. Every response is sent
// uncached, so each page load fetches what the build made last; `served` lists the paths
// requested, with their sizes, for the first-visit figures. `headers` go with every response.
export async function serve(roots, headers = {}) {
    roots = [roots].flat();
    const served = [];
    const server = createServer(async (request, response) => {
        const file = request.method === 'GET' || request.method === 'HEAD' ? await resolve(roots, request.url) : null;
        if (!file) {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
            response.end('not found\n');
            return;
        }
        const body = await readFile(file);
        served.push({ path: request.url, file, bytes: body.length });
        response.writeHead(200, {
            'Content-Type': types[extname(file).toLowerCase()] ?? 'application/octet-stream',
            'Content-Length': body.length,
            'Cache-Control': 'no-store',
            ...headers,
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(0, '127.0.0.1', done);
    });
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        served,
        close: () =>
            new Promise((done) => {
                server.close(done);
                server.closeAllConnections();
            }),
    };
}
