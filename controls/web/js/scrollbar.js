"use strict";
// A scroll bar: an arrow at each end (data-part subLine and addLine), the trough between them
// (trough) and the thumb in it (thumb), where the model's layout puts them. What a press does
// is the model's (TScrollBar): the page hands it over at the place along the bar in the bar's
// own pixels, a mouse's or a finger's (with the finger's place on the screen), where it moves
// and its end, and keeps the repeat's timer while the model says the press repeats. A finger
// across the bar scrolls the page (the browser's, by touch-action). The wheel steps; the keys
// are the model's (keys.js). A disabled bar takes nothing and is no Tab stop. A bar here sets
// a value and scrolls nothing, so a screen reader meets a slider.
(function () {
    const { kinds, div, changed, attr, Verb } = WebControls;

    // How the page's pixels map to the bar's own, taken when a press begins (the bar does not
    // move while it is held): whatever scales the page or sizes the bar (the phone layout
    // stretches it and gives its arrows a finger's width; its border widens the hit area), the
    // arrows and the trough each map by their own scale.
    function frameOf(el) {
        const { vertical, layout: [arrow, trough] } = el.webState;
        const span = (part) => {
            const r = part.getBoundingClientRect();
            return vertical ? [r.top, r.bottom] : [r.left, r.right];
        };
        const [start] = span(el.parts.subLine);
        const [troughStart, troughEnd] = span(el.parts.trough);
        const arrowScale = arrow > 0 && troughStart > start ? (troughStart - start) / arrow : 1;
        const scale = trough > 0 && troughEnd > troughStart ? (troughEnd - troughStart) / trough : 1;
        // A point on the screen as [along, across] the bar.
        const screen = (e) => (vertical ? [e.clientY, e.clientX] : [e.clientX, e.clientY]);
        const along = (e) => {
            const p = screen(e)[0];
            if (p < troughStart) return String(arrow - (troughStart - p) / arrowScale);
            if (p >= troughEnd) return String(arrow + trough + (p - troughEnd) / arrowScale);
            return String(arrow + (p - troughStart) / scale);
        };
        return { screen, along, scales: [scale, arrowScale] };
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
            const parts = ["subLine", "trough", "thumb", "addLine"].map((part, i) => {
                const p = div(["sb-arrow sb-sub", "sb-trough", "sb-thumb", "sb-arrow sb-add"][i]);
                p.dataset.part = part;
                return p;
            });
            const [subLine, trough, thumb, addLine] = parts;
            trough.appendChild(thumb);
            el.append(subLine, trough, addLine);
            el.parts = { subLine, trough, thumb, addLine };

            const send = (verb, a, b) => desktop.input(el.webId, verb, a, b);
            let frame = null; // while a press is held
            let timer = 0;
            // The next repeat, while the model says the press repeats.
            const repeat = (wait) => {
                timer = el.webState.repeating ? setTimeout(() => (send(Verb.Repeat), repeat(el.webState.repeat[1])), wait) : 0;
            };
            const end = (how) => {
                if (!frame) return;
                frame = null;
                clearTimeout(timer);
                send(Verb.Release, how);
            };
            el.addEventListener("pointerdown", (e) => {
                if (e.button !== 0 || !enabled(el)) return;
                end("cancel");
                el.setPointerCapture(e.pointerId);
                frame = frameOf(el);
                if (e.pointerType === "touch") send(Verb.Touch, frame.along(e), [...frame.scales, ...frame.screen(e)].join(" "));
                else send(Verb.Press, frame.along(e));
                repeat(el.webState.repeat[0]);
            });
            el.addEventListener("pointermove", (e) => {
                if (frame) send(Verb.Slide, frame.along(e), e.pointerType === "touch" ? frame.screen(e).join(" ") : "");
            });
            // Only a press let go is a release (for a finger, a tap); one the browser took to
            // scroll the page, or lost otherwise, ends with nothing more.
            el.addEventListener("pointerup", () => end(""));
            el.addEventListener("pointercancel", () => end("cancel"));
            el.addEventListener("lostpointercapture", () => end("cancel"));
            // A disabled bar does not even take the focus.
            el.addEventListener("mousedown", (e) => {
                if (!enabled(el)) e.preventDefault();
            });
            desktop.routeWheel(el, el);
            el.addEventListener("contextmenu", (e) => e.preventDefault());
            return el;
        },
        show(desktop, el, s, before) {
            const p = el.parts;
            const [arrow, trough, thumb, offset] = s.layout;
            const lengthProperty = s.vertical ? "height" : "width";
            const acrossProperty = s.vertical ? "width" : "height";
            const start = s.vertical ? "top" : "left";
            const other = s.vertical ? "left" : "top";
            if (changed(s, before, "vertical")) el.classList.toggle("vertical", s.vertical);
            // Only what moved is written: in a drag, the thumb's offset, alone. Each part carries
            // its share of its container's length too (--at, --length), for a layout that sizes
            // the bar other than the model does.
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
            const whole = 2 * arrow + trough;
            place(p.subLine, 0, arrow, whole);
            place(p.trough, arrow, trough, whole);
            place(p.addLine, arrow + trough, arrow, whole);
            place(p.thumb, offset, thumb, trough);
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
