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

// What a user pastes: a few of the typed characters, an address, one with a prefix length,
// or anything at all.
function pasted(r) {
    const octet = () => String(r.pick([0, 1, 10, 127, 128, 172, 192, 223, 224, 255, 256, r.below(300)]));
    const address = () => [octet(), octet(), octet(), octet()].join('.');
    return r.weighted([
        [3, () => typed(r)],
        [4, () => address()],
        [2, () => `${address()}/${r.below(34)}`],
        [1, () => r.pick(['', ' 10.0.0.1 ', '1..2.3', '12345678901234', 'abc', '1,5', '-7', '+3', '\u00e9\u00e8', '0x1F', '1.2.3.4.5'])],
    ]);
}

// How long a press is held: as many of the repeat's steps after the press's own.
const repeats = (r) => r.pick([0, 1, 2, 3, 5, 9, 15]);

// What a student types as an answer: the calculator's own texts and near misses, written the
// ways the readers take and refuse (grouped, with or without leading zeros, in another case).
function answer(r) {
    return r.pick([
        'A', 'b', 'C', 'D', '6', '14', '22', '0', '2', '4', '16', '62', '124', '256', '4,094', '57.316',
        '65 536', '16,777,216', '1,6777,216', '255.255.255.0', '255.255.240.000', '255.255.255.192', '255.255.255.252',
        '0.0.0.9', '000.000.005.009', '172.16.0.0', '199.000.000.064', '1.2.3',
        '11111111 11111111 11110000 00000000', '11111111.11111111.11111111.11000000', '11000111000000000000000000000000',
        '01', '-------- -------- -------- --001101', 'x', '',
    ]);
}

// Practice links: exercises at the ends of each class's bits, a reserved first or last
// subnet, series by seed and level, and links that open nothing.
function practiceLink(r) {
    return r.pick([
        'practice&net=172.16.0.0&bits=4&host=172.16.5.9&subnet=3&ask=mask,counts',
        'practice&net=10.0.0.0&bits=0&host=10.1.2.3&ask=counts',
        'practice&net=10.0.0.0&bits=22&host=10.0.0.6&subnet=2&ask=hosts,usablesubnets,mask,hostpartbinary',
        'practice&net=172.16.0.0&bits=14&host=172.16.255.254&subnet=16384&ask=subnets,maskbinary',
        'practice&net=192.168.1.0&bits=6&host=192.168.1.9&subnet=64&ask=class,available,hostpart',
        'practice&net=192.168.1.0&bits=2&host=192.168.1.10&subnet=1',
        'practice&net=10.0.0.0&bits=1&host=10.200.0.1&subnet=2&ask=portions',
        `practice&seed=${r.below(1000)}&level=${r.pick(['c', 'bc', 'abc'])}-${r.pick(['small', 'medium', 'large'])}`,
        'practice&net=172.16.0.0&bits=4&host=10.0.0.1',
        'practice&seed=x',
        'net=10.0.0.0&bits=3&host=10.33.0.1&subnet=2&page=details',
    ]);
}

// subnet's practice: the Practice button by the pointer or by the keys, a link, an answer
// typed or pasted into a result field (whether it is asked or not), and the bar's buttons, each pressed
// by the pointer or by the keys.
const pressBy = (r, button) =>
    r.next() < 0.5 ? [{ click: button }] : [{ tabTo: button }, { key: r.pick(['Space', 'Enter']) }];

function practiceStep(r, schema) {
    const results = named(schema, 'edit').map((c) => c.name);
    const press = (button) => pressBy(r, button);
    return r.weighted([
        [4, () => press('PracticeButton')],
        [3, () => [{ link: practiceLink(r) }]],
        // Typed, or pasted when it has a blank, which would press a button that has the focus
        // when the click finds no room in a long text (Step.h).
        [10, () => {
            const text = answer(r);
            return [{ click: r.pick(results) }, { key: 'Ctrl+A' }, text.includes(' ') ? { paste: text } : { type: text }];
        }],
        [5, () => press('CheckButton')],
        [3, () => press('ShowAnswerButton')],
        [3, () => press('NextButton')],
        [2, () => press('StopButton')],
    ]);
}

// subnet: the fields of both pages, typed into, pasted into, edited by the keys, stepped by
// their buttons held or not, the tabs, the about box now and then, and practice. The Exit
// button is left alone.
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
        [4, () => [{ paste: pasted(r) }]],
        [3, () => [{ hold: r.pick(spins), button: r.pick(['up', 'down']), repeats: repeats(r) }]],
        [1, () => [{ key: r.pick(['F6', 'Shift+F6', 'F10']) }]],
        // The main window has neither a default nor a cancel button.
        [1, () => [{ key: r.pick(['Enter', 'Escape']) }]],
        [2, () => aboutBox(r)],
        [45, () => practiceStep(r, schema)],
    ]);
}

// The about box, answered in the box (Enter and Escape among the answers, its close box, F6,
// which a modal box keeps), perhaps after a key or two inside it.
function aboutBox(r) {
    const steps = [{ click: 'AboutButton' }];
    for (let n = r.below(3); n > 0; --n) steps.push({ key: r.pick(['Tab', 'Shift+Tab', 'F6', 'Left', 'Down']) });
    const answer = r.pick([{ click: 'OKButton' }, { key: 'Enter' }, { key: 'Space' }, { key: 'Escape' }, { close: 'AboutBox' }, { key: 'Tab' }]);
    steps.push(answer);
    // A key that leaves the box open is followed by its OK button.
    if (answer.key === 'Tab') steps.push({ click: 'OKButton' });
    return steps;
}

// subnetslider's menus, by the pointer and by the keys: a title opened and left, an item chosen
// (the help and about windows among them; Exit is left alone, as subnet's button is). The keys
// go in by F10 and Down, which every binding opens the first menu at its first item with, and
// out by Enter or Escape twice.
function sliderMenu(r, schema) {
    const menus = schema[0].menus ?? [];
    const choices = menus.flatMap((m, i) => m.items.filter((item) => item.name !== 'Exit1' && item.caption !== '-').map((item) => ({ menu: m, i, item })));
    if (!choices.length) return [{ key: 'F10' }, { key: 'F10' }];
    if (r.next() < 0.5) {
        if (r.next() < 0.2) return [{ menu: r.pick(menus).name }];
        const { menu, item } = r.pick(choices);
        return [{ menu: menu.name, choose: item.name }];
    }
    const { menu, i, item } = r.pick(choices);
    const steps = [{ key: 'F10' }, { key: 'Down' }];
    // Round the bar to the menu, either way, then down its items to the one chosen.
    const right = r.next() < 0.5;
    const turns = right ? i : (menus.length - i) % menus.length;
    for (let n = 0; n < turns; ++n) steps.push({ key: right ? 'Right' : 'Left' });
    const items = menu.items.filter((it) => it.caption !== '-');
    for (let n = items.indexOf(item); n > 0; --n) steps.push({ key: 'Down' });
    steps.push(...(r.next() < 0.8 ? [{ key: r.pick(['Enter', 'Space']) }] : [{ key: 'Escape' }, { key: 'Escape' }]));
    return steps;
}

// In the help or about window: its keys (Tab, Enter and Space on its button, Escape), its
// button, its close box, the window behind turned to by F6 or by the pointer.
function sliderWindow(r, schema) {
    const others = schema.slice(1).filter((f) => f.controls.some((c) => c.kind === 'button'));
    if (!others.length) return [{ key: 'F6' }];
    const win = r.pick(others);
    const button = win.controls.find((c) => c.kind === 'button').name;
    return r.weighted([
        [4, () => [{ key: r.pick(['Tab', 'Shift+Tab', 'Left', 'Right', 'Down']) }]],
        [3, () => [{ key: r.pick(['Enter', 'Space', 'Escape']) }]],
        [3, () => [{ click: button, form: win.form }]],
        [2, () => [{ close: win.form }]],
        [3, () => [{ key: r.pick(['F6', 'Shift+F6']) }]],
    ]);
}

// subnetslider's practice: started from File's item, by the pointer or the keys, then the
// strip's buttons, which show only while practising, and now and then Stop.
function sliderPractice(r, schema) {
    const file = (schema[0].menus ?? []).find((m) => m.items.some((item) => item.name === 'Practice1'));
    if (!file) return [{ key: 'F10' }, { key: 'F10' }];
    const steps = r.next() < 0.5 ? [{ menu: file.name, choose: 'Practice1' }] : [{ key: 'F10' }, { key: 'Down' }, { key: 'Enter' }];
    for (let n = 1 + r.below(3); n > 0; --n) steps.push({ click: r.pick(['CheckButton', 'ShowAnswerButton', 'NextButton']) });
    if (r.next() < 0.4) steps.push({ click: 'StopButton' });
    return steps;
}

// subnetslider: the keys on whatever has the focus (Enter and Escape among them, which the main
// window leaves), the bars' arrows and troughs, thumbs and holds, the class items and the check
// box, the menus and the windows they show.
function sliderStep(r, schema) {
    const bars = named(schema, 'bar');
    const barNames = bars.map((c) => c.name);
    const [group] = named(schema, 'radio');
    const [box] = named(schema, 'check');
    // Now and then the pointer turns back to the main window first, from a window it showed.
    const main = (step) => (r.next() < 0.25 ? { ...step, form: schema[0].form } : step);
    const part = () => r.pick(['subLine', 'addLine', 'subPage', 'addPage']);
    return r.weighted([
        [20, () => [{ key: r.pick(['Left', 'Right', 'Up', 'Down']) }]],
        [5, () => [{ key: r.pick(['Home', 'End']) }]],
        [6, () => [{ key: r.pick(['PageUp', 'PageDown']) }]],
        [8, () => [{ key: 'Tab' }]],
        [4, () => [{ key: 'Shift+Tab' }]],
        [4, () => [{ key: 'Space' }]],
        [2, () => [{ key: r.pick(['Enter', 'Escape']) }]],
        [20, () => [main({ bar: r.pick(barNames), part: part() })]],
        [6, () => [{ wheel: r.pick(barNames), notches: r.pick([-2, -1, 1, 2]) }]],
        [6, () => [main({ item: group.name, index: r.below(group.items) })]],
        [5, () => [main({ click: box.name })]],
        [6, () => {
            const bar = r.pick(bars);
            return [main({ drag: bar.name, to: dragTarget(r, bar) })];
        }],
        [5, () => [main({ hold: r.pick(barNames), part: part(), repeats: repeats(r) })]],
        [5, () => sliderMenu(r, schema)],
        [6, () => sliderWindow(r, schema)],
        [3, () => sliderPractice(r, schema)],
        [2, () => [{ key: r.pick(['F6', 'Shift+F6']) }]],
    ]);
}

// Where a thumb is dragged to: either end of the range, and anywhere between on a bar that has
// a pixel for every position in any binding (four of its own for each), as a drag reaches a
// position only where some pixel shows it.
function dragTarget(r, bar) {
    const span = bar.max - bar.min;
    // Far beyond either end for the ends, as a bar's range may have moved since the start.
    if (r.next() < 0.5 || span * 4 > bar.length) return r.pick([bar.min - 1000, bar.max + 1000]);
    return bar.min + r.below(span + 1);
}

// Half of subnet's sessions start practising, by a link or the Practice button, so that most
// of their steps meet an exercise.
function subnetOpening(r) {
    if (r.next() < 0.5) return [];
    return r.next() < 0.5 ? [{ link: practiceLink(r) }] : pressBy(r, 'PracticeButton');
}

const stepsOf = { subnet: subnetStep, subnetslider: sliderStep };
const openingOf = { subnet: subnetOpening };

// `count` sessions of `length` steps each (an about box's answer may make one a step or two
// longer), the i-th from seed + i, so that any one can be made again alone.
export function generate(program, schema, { seed, count, length }) {
    const step = stepsOf[program];
    if (!step) throw new Error(`no sessions for ${program}`);
    return Array.from({ length: count }, (_, i) => {
        const r = random(seed + i);
        const steps = openingOf[program]?.(r) ?? [];
        while (steps.length < length) steps.push(...step(r, schema));
        return steps;
    });
}
