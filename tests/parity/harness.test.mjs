// The parity test's own parts that decide a verdict: the comparison of two traces and the
// shrinking of a failing session.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { firstDifference } from './compare.mjs';
import { shrink } from './shrink.mjs';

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
