// The figures of the browser benchmarks: medians over rounds with their spread, printed each
// against its goal.

export function median(values) {
    const s = [...values].sort((a, b) => a - b);
    const mid = Math.floor(s.length / 2);
    return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

// A figure over rounds: its median, and the least and greatest round.
export function summary(values) {
    return { median: median(values), min: Math.min(...values), max: Math.max(...values), rounds: values.length };
}

export const ms = (x) => (x >= 1 ? `${x.toFixed(2)} ms` : `${(x * 1000).toFixed(0)} us`);
export const kb = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
export const count = (x) => (Number.isInteger(x) ? String(x) : x.toFixed(2));

const spread = (s, unit) => (s.rounds > 1 ? `${unit(s.min)} .. ${unit(s.max)}` : '');

// One line: what, the figure (a summary or a number), its spread over the rounds, and the goal.
export function row(label, figure, unit, goal = '') {
    const s = typeof figure === 'number' ? { median: figure, rounds: 1 } : figure;
    console.log(`  ${label.padEnd(72)} ${unit(s.median).padStart(10)}  ${spread(s, unit).padEnd(22)} ${goal}`);
}

// "goal at most 1.50: met": a goal and whether the figure meets it.
export function goal(text, met) {
    return `goal ${text}: ${met ? 'met' : 'NOT met'}`;
}
