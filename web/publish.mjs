// Makes the site that is served from the files the build put together (the stage):
//   node publish.mjs STAGE SITE WORKER_TEMPLATE [LIST]
// LIST names the files of the stage to take, one a line (all of them without it).
//
// - Every file that no one addresses by its name (scripts, style sheets, the modules, fonts,
//   icons) takes a name that changes with its content, NAME.<digest>.EXT, so that a server can
//   let browsers keep it for a year and never ask again; the files that name it (a page, a style
//   sheet, a manifest, a module's glue) are rewritten to the new name first, so their own digests
//   cover what they load. The pages, the manifests, the licence and the service worker keep
//   their names: those are what links, an installed app and the browser ask for.
// - The service worker is written from its template with the list of every file of the site and
//   a version that is a digest of them all (stampWorker).
// - Beside every text file go its brotli and gzip copies, for a server to send as they are, each
//   only where it is smaller.
// A file of the site that is already as it would be written is left alone, with its copies, and
// what the stage no longer has goes.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, posix, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Files read for the names of others, and compressed.
const TEXT = new Set(['.html', '.js', '.css', '.svg', '.webmanifest', '.json', '.txt']);
// The brotli and gzip copies, as a server looks for them beside a file.
export const COPIES = ['.br', '.gz'];
// What is addressed by its name and so keeps it.
const named = (file) => /\.(html|webmanifest|txt)$/.test(file) || file === 'sw.js';
const DIGITS = 16;
const digest = (body) => createHash('sha256').update(body).digest('hex');

// The files below dir, as paths with forward slashes relative to it, sorted.
export function filesOf(dir) {
    return readdirSync(dir, { recursive: true, withFileTypes: true })
        .filter((e) => e.isFile())
        .map((e) => relative(dir, join(e.parentPath ?? e.path, e.name)).split(sep).join('/'))
        .sort();
}

// The site's own files, without the compressed copies beside them.
export const siteFiles = (dir) => filesOf(dir).filter((f) => !COPIES.some((c) => f.endsWith(c)));

// The files of the stage that text names, each once, as it is written there: in quotes or in a
// style sheet's url(), relative to the folder of the file that names it.
function references(file, text, files) {
    const found = new Map();
    const here = posix.dirname(file);
    for (const other of files) {
        if (other === file) continue;
        const written = posix.relative(here, other);
        for (const [open, close] of [['"', '"'], ["'", "'"], ['(', ')']])
            if (text.includes(open + written + close)) found.set(other, written);
    }
    return found;
}

// The name a file of the given content takes: its digest before its extension.
function hashedName(file, body) {
    const ext = posix.extname(file);
    return file.slice(0, file.length - ext.length) + '.' + digest(body).slice(0, DIGITS) + ext;
}

// Each file of the stage with the name and content it has in the site, in an order where a
// file comes after every file it names.
export function published(stage, files = filesOf(stage)) {
    const source = new Map(files.map((f) => [f, readFileSync(join(stage, f))]));
    const text = (f) => TEXT.has(posix.extname(f));
    const names = new Map(files.map((f) => [f, text(f) ? references(f, source.get(f).toString('utf8'), files) : new Map()]));
    const out = new Map();
    const visiting = new Set();
    const publish = (file) => {
        if (out.has(file)) return out.get(file);
        if (visiting.has(file)) throw new Error(`${file} names itself through the files it names`);
        visiting.add(file);
        let body = source.get(file);
        const renamed = [...names.get(file)].filter(([other]) => !named(other));
        if (renamed.length) {
            let content = body.toString('utf8');
            for (const [other, written] of renamed) {
                const to = posix.relative(posix.dirname(file), publish(other).name);
                for (const [open, close] of [['"', '"'], ["'", "'"], ['(', ')']])
                    content = content.split(open + written + close).join(open + to + close);
            }
            body = Buffer.from(content, 'utf8');
        }
        const entry = { name: named(file) ? file : hashedName(file, body), body };
        visiting.delete(file);
        out.set(file, entry);
        return entry;
    };
    for (const file of files) publish(file);
    return [...out.values()];
}

// The compressed copies of a text file, those that are smaller than the file.
export function compressed(name, body) {
    if (!TEXT.has(posix.extname(name)) && posix.extname(name) !== '.wasm') return [];
    const copies = [
        ['.br', brotliCompressSync(body, {
            params: {
                [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
                [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
                [constants.BROTLI_PARAM_MODE]: posix.extname(name) === '.wasm' ? constants.BROTLI_MODE_GENERIC : constants.BROTLI_MODE_TEXT,
            },
        })],
        ['.gz', gzipSync(body, { level: 9 })],
    ];
    return copies.filter(([, copy]) => copy.length < body.length);
}

// Writes a file of the site with its compressed copies, unless it is there as it would be.
// Whether it was written.
export function writeSiteFile(site, name, body) {
    const path = join(site, name);
    const copies = compressed(name, body);
    const same = existsSync(path) && readFileSync(path).equals(body) &&
        COPIES.every((c) => existsSync(path + c) === copies.some(([s]) => s === c));
    if (same) return false;
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, body);
    for (const c of COPIES) rmSync(path + c, { force: true });
    for (const [suffix, copy] of copies) writeFileSync(path + suffix, copy);
    return true;
}

// The service worker of the site in dir, from its template: the site's files and a version that
// is a digest of all of them (their names with their contents), so that any change to the site
// is a new worker and an unchanged site keeps its cache. Written with its compressed copies.
export function stampWorker(dir, template) {
    const files = siteFiles(dir).filter((f) => f !== 'sw.js');
    const list = files.map((f) => `${f} ${digest(readFileSync(join(dir, f)))}\n`).join('');
    const version = digest(list).slice(0, DIGITS);
    const worker = readFileSync(template, 'utf8')
        .replace('@SITE_VERSION@', version)
        .replace('@SITE_FILES@', '\n    ' + files.map((f) => JSON.stringify(f)).join(',\n    ') + '\n');
    writeSiteFile(dir, 'sw.js', Buffer.from(worker, 'utf8'));
    return version;
}

export function publish(stage, site, template, files) {
    const entries = published(stage, files);
    mkdirSync(site, { recursive: true });
    let written = 0;
    for (const { name, body } of entries) written += writeSiteFile(site, name, body);
    // What an earlier build left that this one does not make.
    const keep = new Set([...entries.map((e) => e.name), 'sw.js']);
    for (const file of filesOf(site)) {
        const own = COPIES.reduce((f, c) => (f.endsWith(c) ? f.slice(0, -c.length) : f), file);
        if (!keep.has(own)) rmSync(join(site, file));
    }
    for (const dir of readdirSync(site, { withFileTypes: true }))
        if (dir.isDirectory() && filesOf(join(site, dir.name)).length === 0) rmSync(join(site, dir.name), { recursive: true });
    stampWorker(site, template);
    return { files: entries.length + 1, written };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [stage, site, template, list] = process.argv.slice(2);
    if (!stage || !site || !template) {
        console.error('usage: node publish.mjs STAGE SITE WORKER_TEMPLATE [LIST]');
        process.exit(2);
    }
    if (!statSync(stage).isDirectory()) throw new Error(`no stage at ${stage}`);
    const files = list ? readFileSync(list, 'utf8').split('\n').filter(Boolean) : undefined;
    publish(stage, site, template, files);
}
