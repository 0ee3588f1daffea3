// The differential test: random sessions (sessions.mjs) played on the model, on the Qt widgets
// and on the page, their states compared step by step. Every divergence between the model and
// a binding is counted; the first few of each kind are shrunk to the shortest step list that
// still shows them and printed with the fields that differ. Exits 1 on any divergence.
//
//   node tests/parity/parity.mjs --program subnet --player build/tests/parity/parity_subnet
//        [--site build-web/site] [--sessions 200] [--steps 15] [--seed 1] [--shrink 3] [--language de]
//
// With --language every player runs in that language as its users ask for it: the native
// players (the model's and Qt's) by LANGUAGE and LANG, the page by lang= in its address.
// Without it all three run in the design's English, whatever the environment asks for.
//
// Session i comes from seed + i, so a reported one is played again alone with --seed (seed + i)
// --sessions 1.
import { spawn, execFileSync } from 'node:child_process';
import { parseArgs } from 'node:util';
import { launch } from '../web/lib/browser.mjs';
import { serve } from '../web/lib/server.mjs';
import { firstDifference } from './compare.mjs';
import { PagePlayer } from './page-player.mjs';
import { generate } from './sessions.mjs';
import { shrink } from './shrink.mjs';

const { values: options } = parseArgs({
    options: {
        program: { type: 'string' },
        player: { type: 'string' },
        site: { type: 'string', default: process.env.WEB_SITE_DIR ?? 'build-web/site' },
        sessions: { type: 'string', default: '200' },
        steps: { type: 'string', default: '15' },
        seed: { type: 'string', default: '1' },
        shrink: { type: 'string', default: '3' },
        chunk: { type: 'string', default: '100' },
        language: { type: 'string', default: '' },
    },
});
if (!/^[a-z]{0,3}(_[A-Z]{2})?$/.test(options.language)) throw new Error('--language takes a language such as de or pt_BR');
const languageEnvironment = (() => {
    const env = { ...process.env };
    for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES']) delete env[name];
    if (options.language) Object.assign(env, { LANGUAGE: options.language, LANG: `${options.language}.UTF-8` });
    else env.LANG = 'C.UTF-8';
    return env;
})();
for (const required of ['program', 'player'])
    if (!options[required]) throw new Error(`--${required} is required (see the head of parity.mjs)`);
const [sessionCount, stepCount, seed, shrinkCount, chunk] = ['sessions', 'steps', 'seed', 'shrink', 'chunk'].map((o) => {
    const n = Number(options[o]);
    if (!Number.isInteger(n) || n < (o === 'chunk' ? 1 : 0)) throw new Error(`--${o} takes a whole number`);
    return n;
});

// The schema in the session's language: the menus are found by their captions.
const schema = JSON.parse(execFileSync(options.player, ['schema'], { encoding: 'utf8', env: languageEnvironment }));

// What the platform would draw afresh (practice's series) is fixed and the same in every
// player: the model and Qt read it from the environment, the page before it loads.
const freshSeed = '20270102';

// The player binary in one mode over the sessions: each session's states.
function playNative(mode, sessions) {
    return new Promise((done, fail) => {
        // A player that hangs fails the run instead of holding it until the test's own time-out.
        const timeout = 30000 + 1000 * sessions.length;
        const child = spawn(options.player, [mode], {
            stdio: ['pipe', 'pipe', 'inherit'],
            timeout,
            env: { ...languageEnvironment, CONTROLS_TEST_SEED: freshSeed },
        });
        let out = '';
        child.stdout.setEncoding('utf8').on('data', (d) => (out += d));
        child.on('error', fail);
        child.on('close', (code) => {
            if (code !== 0) return fail(new Error(`${mode} player exited with ${code ?? 'a signal, after ' + timeout + ' ms'}`));
            const states = sessions.map(() => []);
            for (const line of out.split('\n').filter(Boolean)) {
                const entry = JSON.parse(line);
                if (entry.error) return fail(new Error(`${mode} player, session ${entry.session}: ${entry.error}`));
                states[entry.session][entry.step] = entry.state;
            }
            done(states);
        });
        child.stdin.end(sessions.map((s) => JSON.stringify(s) + '\n').join(''));
    });
}

const server = await serve(options.site);
const browser = await launch();
const page = await PagePlayer.open(browser, server.url, options.program, schema, freshSeed, options.language);

async function playPage(sessions) {
    const all = [];
    for (const steps of sessions) all.push(await page.play(steps));
    return all;
}

const players = { qt: (sessions) => playNative('qt', sessions), page: playPage };

// The bindings' states for the sessions, beside the model's, all played at once.
async function play(sessions, bindings = Object.keys(players)) {
    const [model, ...states] = await Promise.all([playNative('model', sessions), ...bindings.map((b) => players[b](sessions))]);
    return { model, bindings: Object.fromEntries(bindings.map((b, i) => [b, states[i]])) };
}

async function diverges(binding, steps) {
    const { model, bindings } = await play([steps], [binding]);
    return firstDifference(model[0], bindings[binding][0]);
}

// The shortest list of the session's steps that still shows a difference in one of the fields
// that differed, and that difference; none when the session's own does not come again (a
// difference that depends on timing, or on what an earlier session left behind).
async function shrinkDivergence(binding, steps, difference) {
    const fields = new Set(difference.fields.map((f) => f.field));
    const same = async (candidate) => {
        const d = await diverges(binding, candidate);
        return d !== null && d.fields.some((f) => fields.has(f.field));
    };
    const cut = steps.slice(0, Math.max(difference.state, 1));
    if (!(await same(cut))) return null;
    const shortest = await shrink(cut, same);
    return { steps: shortest, difference: await diverges(binding, shortest) };
}

function report({ binding, session, steps, difference, alone = true }) {
    const shrunk = alone ? `shrunk to ${steps.length} step(s)` : 'not again when replayed, so not shrunk';
    const lines = [`${options.program}: the model and ${binding} differ in session ${session} (--seed ${seed + session}), ${shrunk}:`];
    lines.push('  ' + JSON.stringify(steps));
    const after = difference.state === 0 ? 'at the start' : `after step ${difference.state} ${JSON.stringify(steps[difference.state - 1])}`;
    lines.push(`  ${after}:`);
    for (const { field, model, binding: shown } of difference.fields)
        lines.push(`    ${field}: model ${JSON.stringify(model)}, ${binding} ${JSON.stringify(shown)}`);
    console.log(lines.join('\n'));
}

// What the sessions reached of practice, by the model's states: sessions that practised (the
// score showing), and those in which a check marked a field (a field's hint).
const reach = { practised: 0, marked: 0 };
function countReach(states) {
    if (states.some((st) => st['ScoreLabel.shown'] === true)) ++reach.practised;
    if (states.some((st) => Object.entries(st).some(([k, v]) => k.endsWith('.hint') && v !== ''))) ++reach.marked;
}

const counts = { qt: 0, page: 0 };
const seen = new Set();
let reported = 0;
try {
    for (let start = 0; start < sessionCount; start += chunk) {
        const count = Math.min(chunk, sessionCount - start);
        const sessions = generate(options.program, schema, { seed: seed + start, count, length: stepCount });
        const { model, bindings } = await play(sessions);
        model.forEach(countReach);
        for (const [binding, states] of Object.entries(bindings)) {
            for (let i = 0; i < count; ++i) {
                const difference = firstDifference(model[i], states[i]);
                if (!difference) continue;
                ++counts[binding];
                // One report for each binding and set of fields, the first few.
                const kind = binding + ' ' + difference.fields.map((f) => f.field).sort().join(' ');
                if (seen.has(kind) || reported >= shrinkCount) continue;
                seen.add(kind);
                ++reported;
                const shrunk = await shrinkDivergence(binding, sessions[i], difference);
                if (shrunk?.difference) report({ binding, session: start + i, ...shrunk });
                else report({ binding, session: start + i, steps: sessions[i], difference, alone: false });
            }
        }
        const practice = reach.practised ? `, practising in ${reach.practised}, a field marked in ${reach.marked}` : '';
        console.log(`${options.program}: ${start + count} of ${sessionCount} sessions, ` +
            `diverging from the model: qt ${counts.qt}, page ${counts.page}${practice}`);
    }
} finally {
    await browser.close();
    await server.close();
}
process.exitCode = counts.qt + counts.page > 0 ? 1 : 0;
