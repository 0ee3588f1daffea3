// The parity test's own parts that decide a verdict: the comparison of two traces, the
// shrinking of a failing session, and what the sessions reach.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firstDifference } from './compare.mjs';
import { shrink } from './shrink.mjs';
import { generate } from './sessions.mjs';

test('the first differing state is named with exactly its differing fields, a missing one included', () => {
    const model = [{ a: 1, b: 'x' }, { a: 2, b: 'y', c: [1] }, { a: 9 }];
    assert.equal(firstDifference(model, structuredClone(model)), null);
    assert.deepEqual(firstDifference(model, [{ a: 1, b: 'x' }, { a: 2, b: 'z' }, { a: 0 }]), {
        state: 1,
        fields: [
            { field: 'b', model: 'y', binding: 'z' },
            { field: 'c', model: [1], binding: undefined },
        ],
    });
    // A trace cut short differs where it stops.
    assert.equal(firstDifference(model, model.slice(0, 2)).state, 2);
});

test('shrinking keeps only the steps the failure needs, in their order', async () => {
    const steps = Array.from({ length: 15 }, (_, i) => i);
    const tried = [];
    // Fails whenever step 3 comes somewhere before step 11.
    const fails = async (candidate) => {
        tried.push(candidate);
        const at = candidate.indexOf(3);
        return at >= 0 && candidate.indexOf(11) > at;
    };
    assert.deepEqual(await shrink(steps, fails), [3, 11]);
    assert.ok(tried.every((c) => c.length < steps.length), 'every candidate drops a step');
});

test('a failure that needs no step at all shrinks to none, and one step that is needed stays', async () => {
    assert.deepEqual(await shrink([1, 2, 3], async () => true), []);
    assert.deepEqual(await shrink([7], async (c) => c.includes(7)), [7]);
});

// The programs' schemas cut down to what the generator picks from.
const schemas = {
    subnet: [
        {
            form: 'SubnetForm',
            prefix: '',
            controls: [
                { name: 'IPSpinEdit1', kind: 'spin', width: 40 },
                { name: 'NetworkClassEdit', kind: 'edit', width: 60 },
                { name: 'TabbedNotebook1', kind: 'notebook', pages: 2 },
            ],
        },
        { form: 'AboutBox', prefix: 'AboutBox.', controls: [{ name: 'OKButton', kind: 'button' }] },
    ],
    subnetslider: [
        {
            form: 'Snform',
            prefix: '',
            menu: 'MainMenu1',
            menus: [
                { name: 'File1', caption: 'File', items: [{ name: 'Exit1', caption: 'Exit' }] },
                { name: 'Help1', caption: 'Help', items: [{ name: 'SubnetCalculator1', caption: 'Subnet Calculator' }, { name: 'About1', caption: 'About' }] },
            ],
            controls: [
                { name: 'FirstOctet', kind: 'bar', min: 1, max: 126, length: 82 },
                { name: 'BorrowedBits', kind: 'bar', min: 2, max: 22, length: 243 },
                { name: 'ClassSelect', kind: 'radio', items: 3 },
                { name: 'Subnetted', kind: 'check' },
            ],
        },
        { form: 'BriefHelp', prefix: 'BriefHelp.', controls: [{ name: 'Button1', kind: 'button' }] },
        { form: 'aboutform', prefix: 'aboutform.', controls: [{ name: 'Button1', kind: 'button' }] },
    ],
};

test('the sessions of each program reach every kind of step it has, and never its Exit', () => {
    const kinds = {
        subnet: ['click', 'key', 'type', 'spin', 'tab', 'wheel', 'paste', 'hold', 'close', 'link', 'tabTo'],
        subnetslider: ['click', 'key', 'bar', 'item', 'wheel', 'menu', 'close', 'drag', 'hold'],
    };
    for (const [program, expected] of Object.entries(kinds)) {
        const steps = generate(program, schemas[program], { seed: 1, count: 200, length: 15 }).flat();
        const seen = new Set(steps.map((step) => Object.keys(step)[0]));
        for (const kind of expected) assert.ok(seen.has(kind), `${program} never makes a ${kind} step`);
        assert.ok(!steps.some((s) => s.click === 'ExitButton' || s.choose === 'Exit1'), `${program} ends itself`);
        for (const key of ['F6', 'Enter', 'Escape']) assert.ok(steps.some((s) => s.key === key), `${program} never presses ${key}`);
    }
    // Each of practice's buttons by the pointer and by the keys, and answers typed into the
    // result fields.
    const subnet = generate('subnet', schemas.subnet, { seed: 1, count: 200, length: 15 }).flat();
    for (const button of ['PracticeButton', 'CheckButton', 'ShowAnswerButton', 'NextButton', 'StopButton']) {
        assert.ok(subnet.some((s) => s.click === button), `${button} never clicked`);
        assert.ok(subnet.some((s) => s.tabTo === button), `${button} never reached by the keys`);
    }
    assert.ok(subnet.some((s) => s.link?.startsWith('practice&seed=')) && subnet.some((s) => s.link?.startsWith('practice&net=')));
    // A drag in the middle of a range only on a bar with pixels to spare for every position.
    const drags = generate('subnetslider', schemas.subnetslider, { seed: 1, count: 200, length: 15 }).flat().filter((s) => s.drag);
    const inside = (s, bar) => s.to > bar.min && s.to < bar.max;
    assert.ok(!drags.some((s) => s.drag === 'FirstOctet' && inside(s, { min: 1, max: 126 })));
    assert.ok(drags.some((s) => s.drag === 'BorrowedBits' && inside(s, { min: 2, max: 22 })));
});
