// Random user sessions, the same for the same seed: one step a user action, in the language of
// tests/parity/Step.h. The controls come from the program's schema (what its player binary
// lists); the weights favour what leads somewhere: a field clicked or tabbed into, then its
// text selected, typed over, edited by the keys, stepped by its buttons.

// A small seeded generator (mulberry32): the sessions must not change with node's version.
export function random(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    const pick = (list) => list[below(list.length)];
    // One of the [weight, make] pairs, by weight.
    const weighted = (choices) => {
        let at = next() * choices.reduce((sum, [w]) => sum + w, 0);
        for (const [w, make] of choices) if ((at -= w) < 0) return make();
        return choices.at(-1)[1]();
    };
    return { next, below, pick, weighted };
}

const main = (schema) => schema[0].controls;
const named = (schema, ...kinds) => main(schema).filter((c) => kinds.includes(c.kind));

// Mostly digits, now and then a sign, a dot or a letter; a blank only last, as a blank may
// press a focused button and open a modal box, which the rest of a string would then meet.
function typed(r) {
    const odd = ['-', '+', '.', 'a', 'x', 'z'];
    let text = '';
    for (let n = 1 + r.below(4); n > 0; --n) text += r.next() < 0.8 ? String(r.below(10)) : r.pick(odd);
    if (r.next() < 0.05) text += ' ';
    return text;
}

const shifted = (r, key) => (r.next() < 0.3 ? 'Shift+' + key : key);

// subnet: the fields of both pages, the spin buttons, the tabs, and the about box now and
// then, answered in the box at once (Enter and Escape among the answers). The Exit button is
// left alone.
function subnetStep(r, schema) {
    const fields = named(schema, 'spin', 'edit').map((c) => c.name);
    const spins = named(schema, 'spin').map((c) => c.name);
    const [book] = named(schema, 'notebook');
    return r.weighted([
        [14, () => [{ click: r.pick(fields) }]],
        [8, () => [{ key: 'Ctrl+A' }]],
        [18, () => [{ type: typed(r) }]],
        [7, () => [{ key: 'Tab' }]],
        [4, () => [{ key: 'Shift+Tab' }]],
        [12, () => [{ key: shifted(r, r.pick(['Left', 'Right', 'Up', 'Down'])) }]],
        [5, () => [{ key: shifted(r, r.pick(['Home', 'End'])) }]],
        [6, () => [{ key: 'Backspace' }]],
        [4, () => [{ key: 'Delete' }]],
        [6, () => [{ spin: r.pick(spins), button: r.pick(['up', 'down']) }]],
        [4, () => [{ wheel: r.pick([...spins, book.name]), notches: r.pick([-2, -1, 1, 2]) }]],
        [3, () => [{ tab: book.name, index: r.below(book.pages) }]],
        [2, () => [{ key: r.pick(['PageUp', 'PageDown']) }]],
        [1, () => aboutBox(r)],
    ]);
}

function aboutBox(r) {
    const answer = r.pick([{ click: 'OKButton' }, { key: 'Enter' }, { key: 'Space' }, { key: 'Escape' }, { key: 'Tab' }]);
    const steps = [{ click: 'AboutButton' }, answer];
    // A key that leaves the box open is followed by its OK button.
    if (answer.key === 'Tab') steps.push({ click: 'OKButton' });
    return steps;
}

// subnetslider: the keys on whatever has the focus (Enter and Escape among them, which the main
// window leaves), the bars' arrows and troughs, the class items and the check box.
function sliderStep(r, schema) {
    const bars = named(schema, 'bar').map((c) => c.name);
    const [group] = named(schema, 'radio');
    const [box] = named(schema, 'check');
    return r.weighted([
        [20, () => [{ key: r.pick(['Left', 'Right', 'Up', 'Down']) }]],
        [5, () => [{ key: r.pick(['Home', 'End']) }]],
        [6, () => [{ key: r.pick(['PageUp', 'PageDown']) }]],
        [8, () => [{ key: 'Tab' }]],
        [4, () => [{ key: 'Shift+Tab' }]],
        [4, () => [{ key: 'Space' }]],
        [2, () => [{ key: r.pick(['Enter', 'Escape']) }]],
        [20, () => [{ bar: r.pick(bars), part: r.pick(['subLine', 'addLine', 'subPage', 'addPage']) }]],
        [6, () => [{ wheel: r.pick(bars), notches: r.pick([-2, -1, 1, 2]) }]],
        [6, () => [{ item: group.name, index: r.below(group.items) }]],
        [5, () => [{ click: box.name }]],
    ]);
}

const stepsOf = { subnet: subnetStep, subnetslider: sliderStep };

// `count` sessions of `length` steps each (an about box's answer may make one a step or two
// longer), the i-th from seed + i, so that any one can be made again alone.
export function generate(program, schema, { seed, count, length }) {
    const step = stepsOf[program];
    if (!step) throw new Error(`no sessions for ${program}`);
    return Array.from({ length: count }, (_, i) => {
        const r = random(seed + i);
        const steps = [];
        while (steps.length < length) steps.push(...step(r, schema));
        return steps;
    });
}
