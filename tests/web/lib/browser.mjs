// Debian's Chromium, headless, driven through the DevTools protocol by puppeteer-core (which
// brings no browser of its own). Each launch gets a fresh profile, removed again on close.
import { statSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The browser to run: $CHROMIUM, else the first chromium on PATH.
export function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const dir of (process.env.PATH ?? '').split(':')) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = join(dir || '.', name);
            try {
                if (statSync(candidate).isFile()) return candidate;
            } catch {
                // not here
            }
        }
    }
    throw new Error('no chromium on PATH; set CHROMIUM to the browser to use');
}

// With debuggingPort, the browser also listens for the DevTools protocol on a port of the
// loopback address (browser.debuggingPort), for a client of its own such as Lighthouse.
export async function launch({ width = 1024, height = 768, debuggingPort = false } = {}) {
    const profile = await mkdtemp(join(tmpdir(), 'subnet-web-'));
    const args = [
        '--headless',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--mute-audio',
        `--user-data-dir=${profile}`,
        `--window-size=${width},${height}`,
    ];
    // Chromium's sandbox cannot start as root; anyone else keeps it.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    if (debuggingPort) args.push('--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0');
    const browser = await puppeteer.launch({
        executablePath: chromiumPath(),
        ignoreDefaultArgs: true,
        args: [...args, 'about:blank'],
        pipe: !debuggingPort,
        defaultViewport: { width, height, deviceScaleFactor: 1 },
    });
    if (debuggingPort) browser.debuggingPort = Number(new URL(browser.wsEndpoint()).port);
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}
