// Delta debugging over a session's steps: drops ever smaller runs of steps for as long as what
// is left still fails, down to a list from which no single step can be dropped.
export async function shrink(steps, fails) {
    let parts = 2;
    while (steps.length >= 2) {
        const size = Math.ceil(steps.length / parts);
        let dropped = false;
        for (let from = 0; from < steps.length; from += size) {
            const rest = [...steps.slice(0, from), ...steps.slice(from + size)];
            if (await fails(rest)) {
                steps = rest;
                parts = Math.max(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (parts >= steps.length) break;
        parts = Math.min(parts * 2, steps.length);
    }
    if (steps.length === 1 && (await fails([]))) return [];
    return steps;
}
