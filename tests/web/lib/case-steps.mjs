// The words a runner of the window case tables (tests/cases) knows, and what is wrong with a
// step by them: so that a misspelt or stray word fails its case instead of checking nothing.
// words: { actions: {word: [the words that go with it]}, with expect among them; checks: [the
// words under expect]; skipped: [words known but not done by this runner] }.

// The step's one action word (or 'expect'); undefined when it has none or more than one.
export function stepWord(step, words) {
    const found = Object.keys(step).filter((key) => Object.hasOwn(words.actions, key));
    return found.length === 1 ? found[0] : undefined;
}

// What is wrong with the step by these words; empty when it is one action with its own words,
// or one expect with known checks.
export function stepFaults(step, words) {
    const word = stepWord(step, words);
    if (!word) return ['not one action or expect'];
    const faults = Object.keys(step)
        .filter((key) => key !== word && !words.actions[word].includes(key))
        .map((key) => `a word ${word} does not know: ${key}`);
    if (word !== 'expect') return faults;
    const e = step.expect;
    if (typeof e !== 'object' || e === null || Array.isArray(e)) return [...faults, 'expect holds no checks'];
    return [...faults, ...Object.keys(e).filter((key) => !words.checks.includes(key)).map((key) => `a check this runner does not know: ${key}`)];
}

// Fails on the first step with a fault, before the case runs.
export function assertWordsKnown(steps, words) {
    for (const [i, step] of steps.entries()) {
        const faults = stepFaults(step, words);
        if (faults.length) throw new Error(`step ${i} ${JSON.stringify(step)}: ${faults.join('; ')}`);
    }
}
