"use strict";
// A scroll bar: an arrow at each end (data-part subLine and addLine), the trough between them
// (trough) and the thumb in it (thumb), laid out from the model's range and position. The page
// only reports what the user does: an arrow is a line step, a click in the trough a page step
// towards the pointer, both repeating while held; a drag of the thumb reports the position
// under it each time that changes; the wheel steps; the keys are the model's (keys.js). A
// finger works the same parts once it is clear what it does: a swipe across the bar scrolls
// the page instead. The thumb then stands where the model's position puts it. A disabled bar
// takes nothing and is no Tab stop. A bar here sets a value and scrolls nothing, so a screen
// reader meets a slider.
(function () {
    const { kinds, div, changed, attr, Verb } = WebControls;

    const smallestThumb = 16;
    // How a held press repeats is the model's: its state's repeat, [delay, interval].
    const repeatDelay = (el) => el.webState.repeat[0];
    const repeatInterval = (el) => el.webState.repeat[1];
    // How far a finger moves, in CSS pixels, before it is taken for a swipe or a drag.
    const touchSlop = 8;

    // Lengths along the bar, in the bar's own pixels: arrows, trough, thumb and its offset.
    function measure(s) {
        const length = s.vertical ? s.height : s.width;
        const across = s.vertical ? s.width : s.height;
        const arrow = Math.max(0, Math.min(across, Math.floor(length / 2)));
        const trough = length - 2 * arrow;
        const range = s.max - s.min;
        let thumb = trough;
        if (range > 0) {
            const proportional = Math.round((trough * s.largeChange) / (range + s.largeChange));
            thumb = Math.min(trough, Math.max(Math.min(smallestThumb, Math.floor(trough / 2)), proportional));
        }
        const travel = trough - thumb;
        const offset = range > 0 ? Math.round(((s.position - s.min) * travel) / range) : 0;
        return { arrow, trough, thumb, travel, offset, range };
    }

    // Where the parts stand along the bar in the page, in page pixels, and how those map to the
    // bar's own: whatever scales the page or sizes the bar (the phone layout stretches it and
    // gives its arrows a finger's width; its border widens the hit area), the arrows and the
    // trough each map by their own scale, and the thumb stands in the trough in the model's
    // proportions. Taken when a button goes down: the bar does not move while it is held.
    function frameOf(el) {
        const s = el.webState;
        const m = measure(s);
        const vertical = s.vertical;
        const span = (part) => {
            const r = part.getBoundingClientRect();
            return vertical ? [r.top, r.bottom] : [r.left, r.right];
        };
        const [start] = span(el.parts.subLine);
        const [troughStart, troughEnd] = span(el.parts.trough);
        const [, end] = span(el.parts.addLine);
        return {
            vertical, m, start, end, troughStart, troughEnd,
            arrowScale: m.arrow > 0 && troughStart > start ? (troughStart - start) / m.arrow : 1,
            scale: m.trough > 0 && troughEnd > troughStart ? (troughEnd - troughStart) / m.trough : 1,
        };
    }

    function pointerAt(frame, e) {
        return frame.vertical ? e.clientY : e.clientX;
    }

    // Where the pointer is along the bar, in the bar's own pixels.
    function along(frame, e) {
        const p = pointerAt(frame, e);
        const { m } = frame;
        if (p < frame.troughStart) return m.arrow - (frame.troughStart - p) / frame.arrowScale;
        if (p >= frame.troughEnd) return m.arrow + m.trough + (p - frame.troughEnd) / frame.arrowScale;
        return m.arrow + (p - frame.troughStart) / frame.scale;
    }

    // The part a touch lands on, by where it is along the bar: a finger is wider than the
    // parts, so each reaches at least touchReach page pixels along the bar, the thumb first
    // (at either end of its travel it is beside an arrow, and must still be draggable).
    const touchReach = 44;
    function touchedPart(el, frame, e) {
        const p = el.parts;
        const { m } = frame;
        const at = pointerAt(frame, e);
        const thumbStart = frame.troughStart + m.offset * frame.scale;
        const thumbLength = m.thumb * frame.scale;
        const grow = Math.max(0, (touchReach - thumbLength) / 2);
        if (m.range > 0 && at >= thumbStart - grow && at < thumbStart + thumbLength + grow) return p.thumb;
        if (at < Math.max(frame.troughStart, frame.start + touchReach)) return p.subLine;
        if (at >= Math.min(frame.troughEnd, frame.end - touchReach)) return p.addLine;
        return p.trough;
    }

    // A part's place as a share of its container's length.
    function share(n, of) {
        return (of > 0 ? (100 * n) / of : 0) + "%";
    }

    function enabled(el) {
        return !!(el.webState && el.webState.enabled);
    }

    kinds.scrollbar = {
        create(desktop, id, name) {
            const el = div("scrollbar");
            el.dataset.control = name;
            el.id = "control-" + id;
            el.setAttribute("role", "slider");
            const subLine = div("sb-arrow sb-sub");
            const trough = div("sb-trough");
            const thumb = div("sb-thumb");
            const addLine = div("sb-arrow sb-add");
            subLine.dataset.part = "subLine";
            addLine.dataset.part = "addLine";
            trough.dataset.part = "trough";
            thumb.dataset.part = "thumb";
            trough.appendChild(thumb);
            el.append(subLine, trough, addLine);
            el.parts = { subLine, trough, thumb, addLine };

            const send = (type, a) => desktop.input(el.webId, type, a);
            let held = null; // what the pressed button does: repeats a step ({timer}) or drags ({frame, drag})
            const stop = () => {
                if (held && held.timer) clearTimeout(held.timer);
                held = null;
            };
            // An arrow or the trough held down repeats its step until released, the trough only
            // while the thumb has not reached the pointer.
            const repeating = (step, delay) => {
                held = { timer: 0 };
                const run = (wait) => {
                    if (!held || !enabled(el) || !step()) return stop();
                    held.timer = setTimeout(() => run(repeatInterval(el)), wait);
                };
                run(delay);
            };
            // What a press on a part does, at a place along the bar (the bar's own pixels).
            const press = (part, frame, at, delay = repeatDelay(el)) => {
                const { m } = frame;
                if (part === subLine || part === addLine) {
                    const direction = part === subLine ? "-1" : "1";
                    repeating(() => (send(Verb.Line, direction), true), delay);
                } else if (part === thumb) {
                    held = { frame, drag: at - (m.arrow + m.offset) };
                } else if (part === trough) {
                    const direction = at < m.arrow + m.offset ? "-1" : "1";
                    repeating(() => {
                        const now = measure(el.webState);
                        const start = now.arrow + now.offset;
                        if (at >= start && at < start + now.thumb) return false;
                        if ((direction === "-1") !== (at < start)) return false;
                        send(Verb.Page, direction);
                        return true;
                    }, delay);
                }
            };
            // A finger does nothing until it shows what it means: across the bar it scrolls the
            // page (the browser's, by touch-action), along it from the thumb it drags the thumb,
            // lifted it taps (a step on an arrow, a page in the trough), and held still on an
            // arrow or in the trough it repeats that step.
            let finger = null; // {frame, part, x, y, at, timer}
            const release = () => {
                if (finger) clearTimeout(finger.timer);
                const was = finger;
                finger = null;
                return was;
            };
            el.addEventListener("pointerdown", (e) => {
                if (e.button !== 0 || !enabled(el)) return;
                stop();
                release();
                el.setPointerCapture(e.pointerId);
                const frame = frameOf(el);
                if (e.pointerType !== "touch") return press(e.target.closest("[data-part]"), frame, along(frame, e));
                const part = touchedPart(el, frame, e);
                finger = { frame, part, x: e.clientX, y: e.clientY, at: along(frame, e), timer: 0 };
                if (part !== thumb) {
                    finger.timer = setTimeout(() => {
                        const still = release();
                        if (still && enabled(el)) press(still.part, still.frame, still.at, repeatInterval(el));
                    }, repeatDelay(el));
                }
            });
            el.addEventListener("pointermove", (e) => {
                if (finger) {
                    const dx = e.clientX - finger.x;
                    const dy = e.clientY - finger.y;
                    const [lengthways, across] = finger.frame.vertical ? [dy, dx] : [dx, dy];
                    if (Math.max(Math.abs(lengthways), Math.abs(across)) <= touchSlop) return;
                    const moved = release();
                    if (moved.part !== thumb || Math.abs(lengthways) <= Math.abs(across)) return;
                    press(thumb, moved.frame, moved.at);
                }
                if (!held || held.drag === undefined || !enabled(el)) return;
                const s = el.webState;
                const m = measure(s);
                if (m.travel <= 0) return;
                const offset = along(held.frame, e) - held.drag - m.arrow;
                const position = s.min + Math.round((offset * m.range) / m.travel);
                const clamped = Math.max(s.min, Math.min(s.max, position));
                if (clamped !== s.position) send(Verb.Track, String(clamped));
            });
            el.addEventListener("pointerup", () => {
                const tapped = release();
                if (tapped && enabled(el)) press(tapped.part, tapped.frame, tapped.at);
                stop();
            });
            const cancel = () => {
                release();
                stop();
            };
            // A disabled bar does not even take the focus.
            el.addEventListener("mousedown", (e) => {
                if (!enabled(el)) e.preventDefault();
            });
            el.addEventListener("pointercancel", cancel);
            el.addEventListener("lostpointercapture", cancel);
            desktop.routeWheel(el, el);
            el.addEventListener("contextmenu", (e) => e.preventDefault());
            return el;
        },
        show(desktop, el, s, before) {
            const p = el.parts;
            const m = measure(s);
            const lengthProperty = s.vertical ? "height" : "width";
            const acrossProperty = s.vertical ? "width" : "height";
            const start = s.vertical ? "top" : "left";
            const other = s.vertical ? "left" : "top";
            if (changed(s, before, "vertical")) el.classList.toggle("vertical", s.vertical);
            // Only what moved is written: in a drag, the thumb's offset, alone. Each part carries
            // its share of its container's length too (--at, --length), for a layout that sizes
            // the bar other than the model does.
            const whole = s.vertical ? s.height : s.width;
            const place = (part, at, length, of) => {
                const was = part.webPlace;
                if (was && was.start === start && was.length === length && was.of === of) {
                    if (was.at === at) return;
                    was.at = at;
                    part.style[start] = at + "px";
                    part.style.setProperty("--at", share(at, of));
                    return;
                }
                part.webPlace = { start, at, length, of };
                part.style.cssText = start + ":" + at + "px;" + other + ":0;" + lengthProperty + ":" + length + "px;" + acrossProperty + ":100%" +
                    ";--at:" + share(at, of) + ";--length:" + share(length, of);
            };
            place(p.subLine, 0, m.arrow, whole);
            place(p.trough, m.arrow, m.trough, whole);
            place(p.addLine, m.arrow + m.trough, m.arrow, whole);
            place(p.thumb, m.offset, m.thumb, m.trough);
            // A bar takes its look from the desktop, as on the desktop, not its parent's colour
            // (which placing it has just written).
            if (changed(s, before, "color")) el.style.backgroundColor = "";
            if (changed(s, before, "enabled")) {
                el.tabIndex = s.enabled ? 0 : -1;
                attr(el, "aria-disabled", s.enabled ? null : "true");
            }
            if (changed(s, before, "vertical")) attr(el, "aria-orientation", s.vertical ? "vertical" : "horizontal");
            if (changed(s, before, "min")) attr(el, "aria-valuemin", s.min);
            if (changed(s, before, "max")) attr(el, "aria-valuemax", s.max);
            if (changed(s, before, "position")) attr(el, "aria-valuenow", s.position);
            if (changed(s, before, "label")) attr(el, "aria-label", s.label || null);
        },
    };
})();
