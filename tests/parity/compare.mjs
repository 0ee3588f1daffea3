// Two players' states of one session, side by side: the first state at which they differ, with
// every field that differs there (a field one of them lacks counts as differing).
export function firstDifference(model, other) {
    for (let i = 0; i < Math.max(model.length, other.length); ++i) {
        const [a, b] = [model[i] ?? {}, other[i] ?? {}];
        const fields = [...new Set([...Object.keys(a), ...Object.keys(b)])].filter(
            (k) => JSON.stringify(a[k]) !== JSON.stringify(b[k]),
        );
        if (fields.length) return { state: i, fields: fields.map((f) => ({ field: f, model: a[f], binding: b[f] })) };
    }
    return null;
}
