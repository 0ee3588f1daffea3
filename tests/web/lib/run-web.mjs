// The site as make run-web serves it: scripts/serve-web.py, started on a free port of the loopback
// address, over the given folder; close() stops it.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../../scripts/serve-web.py', import.meta.url));

export function runWeb(dir) {
    const server = spawn('python3', [script, dir, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let errors = '';
    server.stderr.on('data', (d) => (errors = (errors + d).slice(-4000)));
    return new Promise((done, fail) => {
        let out = '';
        server.stdout.on('data', (d) => {
            out += d;
            const found = out.match(/ on (http:\/\/127\.0\.0\.1:\d+\/) /);
            if (!found) return;
            done({
                url: found[1],
                close: () => new Promise((closed) => {
                    if (server.exitCode !== null) return closed();
                    server.once('exit', closed);
                    server.kill();
                }),
            });
        });
        server.once('exit', (code) => fail(new Error(`serve-web.py ended (${code}): ${errors}`)));
    });
}
