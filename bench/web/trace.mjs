// Chromium's own trace of what a page does while an action runs, and the two figures the
// benchmarks take from it: the forced layouts, and the page's main-thread work.
//
// A forced layout is a style recalculation (UpdateLayoutTree) or a layout (Layout) that a script
// made the browser run at once, by reading layout after writing what it depends on: Blink
// records the script's stack with such an event (the timeline's stack category), and none with
// those of its own frame lifecycle, which run with no script on the stack. So the events of the
// page's frame that carry a stack are the forced ones, and their stacks say who forced them.

const categories = [
    'devtools.timeline',
    'disabled-by-default-devtools.timeline',
    'disabled-by-default-devtools.timeline.stack',
    'toplevel',
];

// The trace events of the whole browser while action runs.
export async function traced(page, action) {
    const cdp = await page.createCDPSession();
    const events = [];
    cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
    const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
    await cdp.send('Tracing.start', { traceConfig: { includedCategories: categories }, transferMode: 'ReportEvents' });
    try {
        await action();
    } finally {
        await cdp.send('Tracing.end');
        await complete;
        await cdp.detach();
    }
    return events;
}

// The renderer's main thread for the page's main frame: its process and thread ids.
function mainThreadOf(events, url) {
    const started = events.find((e) => e.name === 'TracingStartedInBrowser');
    const frame = started?.args?.data?.frames?.find((f) => !f.parent && f.url === url);
    if (!frame) throw new Error(`the trace has no frame for ${url}`);
    const thread = events.find((e) => e.pid === frame.processId && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
    return { pid: frame.processId, tid: thread?.tid, frame: frame.frame };
}

// The forced style recalculations and layouts of the page's frame, each with the top of the
// stack that forced it ("showField:252").
export function forcedLayouts(events, url) {
    const { frame } = mainThreadOf(events, url);
    return events
        .filter((e) => (e.name === 'Layout' || e.name === 'UpdateLayoutTree') && e.args?.beginData?.frame === frame)
        .filter((e) => e.args.beginData.stackTrace?.length)
        .map((e) => {
            const [top] = e.args.beginData.stackTrace;
            return { name: e.name, at: `${top.functionName || '(anonymous)'}:${top.lineNumber}`, ms: (e.dur ?? 0) / 1000 };
        });
}

// The time the page's main thread was busy with tasks, in ms: script, style, layout, paint and
// the handling of the input events alike.
export function mainThreadBusy(events, url) {
    const { pid, tid } = mainThreadOf(events, url);
    return events
        .filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask')
        .reduce((sum, e) => sum + e.dur / 1000, 0);
}

// "showField:252 (80, 0.05 ms each)": where the forced layouts came from, most frequent first.
export function places(forced) {
    const at = new Map();
    for (const f of forced) at.set(f.at, [...(at.get(f.at) ?? []), f.ms]);
    return [...at]
        .sort((a, b) => b[1].length - a[1].length)
        .map(([where, times]) => `${where} (${times.length}, ${(times.reduce((x, y) => x + y, 0) / times.length).toFixed(3)} ms each)`)
        .join(', ');
}
