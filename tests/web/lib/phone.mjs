// A page as a phone shows it, through the DevTools protocol: the device's metrics and touch,
// real touch events, and the measures the phone layout is held to (text sizes, hit areas, the
// page's width, focus rings).

// Emulates a phone's screen of width × height CSS pixels with a touch screen, as Chromium's
// device emulation does; cdp, to change the screen of the same page again.
export async function emulatePhone(page, width, height, { deviceScaleFactor = 2, cdp } = {}) {
    cdp ??= await page.createCDPSession();
    await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: true });
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    return cdp;
}

export class Touch {
    constructor(cdp) {
        this.cdp = cdp;
    }

    async start(x, y) {
        await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    }

    // In steps, as a finger moves.
    async move(fromX, fromY, x, y, steps = 8) {
        for (let i = 1; i <= steps; ++i) {
            const touchPoints = [{ x: fromX + ((x - fromX) * i) / steps, y: fromY + ((y - fromY) * i) / steps }];
            await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints });
        }
    }

    async end() {
        await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    async tap(x, y) {
        await this.start(x, y);
        await this.end();
    }

    // The middle of an element handle, scrolled into view first as a user would.
    async tapAt(el) {
        await el.evaluate((e) => e.scrollIntoView({ block: 'nearest' }));
        const box = await el.boundingBox();
        if (!box) throw new Error('nothing to tap: not shown');
        await this.tap(box.x + box.width / 2, box.y + box.height / 2);
    }
}

// What the phone layout promises of the windows shown, measured in the page: the smallest text
// (with where it is; a picture's text is the picture's), every target a finger uses that is
// smaller than 44 × 44 (a bar's arrows included) or covered at its middle, every text cut by its
// box, every element out of the screen at the side and every box that scrolls sideways, and
// the page's width against the viewport's.
export function measureLayout(page) {
    return page.evaluate(() => {
        const shown = (el) => el.checkVisibility({ visibilityProperty: true, opacityProperty: true });
        const windows = [...document.querySelectorAll('.window')].filter(shown);
        let smallest = { size: Infinity, where: null };
        for (const w of windows) {
            const walker = document.createTreeWalker(w, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                const el = node.parentElement;
                if (!node.data.trim() || el.closest('svg') || !shown(el) || el.getClientRects().length === 0) continue;
                const size = parseFloat(getComputedStyle(el).fontSize);
                if (size < smallest.size) smallest = { size, where: el.closest('[data-control]')?.dataset.control ?? el.className };
            }
        }
        // Cut text: an element holding text (an input its value) whose text is wider or taller
        // than its box; wide: an element that reaches out of the screen at the left or right;
        // sideways: a box that scrolls sideways.
        const clipped = [];
        const wide = [];
        const sideways = [];
        const where = (el) => (el.closest('[data-control]')?.dataset.control ?? el.closest('[data-form]')?.dataset.form) + ' ' + el.tagName.toLowerCase() + (el.className && typeof el.className === 'string' ? '.' + el.className.split(' ').join('.') : '');
        for (const w of windows) {
            for (const el of w.querySelectorAll('*')) {
                if (el.closest('svg') || !shown(el) || el.getClientRects().length === 0) continue;
                const r = el.getBoundingClientRect();
                if (r.left < -0.5 || r.right > innerWidth + 0.5) wide.push(`${where(el)}: ${Math.round(r.left)}..${Math.round(r.right)}`);
                const style = getComputedStyle(el);
                if (/auto|scroll/.test(style.overflowX) && el.scrollWidth > el.clientWidth + 1) sideways.push(`${where(el)}: ${el.scrollWidth} in ${el.clientWidth}`);
                const text = el.tagName === 'INPUT' ? el.value : [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('');
                if (!text.trim()) continue;
                if (el.scrollWidth > el.clientWidth + 1 || (style.overflowY !== 'visible' && el.scrollHeight > el.clientHeight + 1))
                    clipped.push(`${where(el)} "${text.trim().slice(0, 20)}": ${el.scrollWidth}×${el.scrollHeight} in ${el.clientWidth}×${el.clientHeight}`);
            }
        }
        const targets = 'input, button, .spin-button, [role="tab"], [role="radio"], [role="checkbox"], .scrollbar, .sb-arrow, .menu-title, .menu-item, .grid';
        // What takes a finger: the element's box; for a bar's arrow, its length along the bar
        // and the bar's whole height, whose transparent border takes touches too.
        const hitBox = (el) => {
            const r = el.getBoundingClientRect();
            const bar = el.classList.contains('sb-arrow') ? el.closest('.scrollbar') : null;
            if (!bar) return r;
            const b = bar.getBoundingClientRect();
            return bar.classList.contains('vertical') ? new DOMRect(b.left, r.top, b.width, r.height) : new DOMRect(r.left, b.top, r.width, b.height);
        };
        const small = [];
        let smallestTarget = { width: Infinity, height: Infinity };
        // What a modal window makes inert is out of reach, under it; an open menu, or a window in
        // front, stands over what is under it.
        for (const w of windows.filter((w) => !w.inert)) {
            for (const el of w.querySelectorAll(targets)) {
                if (!shown(el)) continue;
                const r = hitBox(el);
                if (r.width === 0 || r.height === 0) continue;
                smallestTarget = { width: Math.min(smallestTarget.width, r.width), height: Math.min(smallestTarget.height, r.height) };
                const name = (el.closest('[data-control]')?.dataset.control ?? w.dataset.form) + ' ' + el.className;
                if (r.width < 44 || r.height < 44) small.push(`${name}: ${Math.round(r.width)}×${Math.round(r.height)}`);
                el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
                const now = el.getBoundingClientRect();
                const at = document.elementFromPoint(now.left + now.width / 2, now.top + now.height / 2);
                const over = at?.closest('.window');
                if (at && !el.contains(at) && !at.closest('.menu-popup.open') && (!over || over === w)) small.push(`${name}: covered by ${at.getAttribute('class')}`);
            }
        }
        scrollTo(0, 0);
        return {
            layout: document.documentElement.dataset.layout ?? 'desktop',
            smallestText: smallest,
            smallestTarget,
            small,
            clipped,
            wide,
            sideways,
            pageWidth: document.scrollingElement.scrollWidth,
            viewportWidth: innerWidth,
        };
    });
}

// The focused element's ring: its width, and its contrast against the colour round it (the
// nearest opaque background outside a ring drawn outside, the element's own inside).
export function focusRing(page) {
    return page.evaluate(() => {
        const el = document.activeElement;
        const style = getComputedStyle(el);
        const rgb = (text) => (text.match(/[\d.]+/g) ?? []).map(Number);
        const opaque = (start) => {
            for (let at = start; at; at = at.parentElement) {
                const [r, g, b, a = 1] = rgb(getComputedStyle(at).backgroundColor);
                if (a > 0.5 && getComputedStyle(at).backgroundImage === 'none') return [r, g, b];
                if (getComputedStyle(at).backgroundImage !== 'none') return [240, 240, 240];
            }
            return [255, 255, 255];
        };
        const luminance = ([r, g, b]) => {
            const c = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
            return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b);
        };
        const inside = parseFloat(style.outlineOffset) < 0;
        const ring = luminance(rgb(style.outlineColor));
        const round = luminance(opaque(inside ? el : el.parentElement));
        const contrast = (Math.max(ring, round) + 0.05) / (Math.min(ring, round) + 0.05);
        return {
            name: (el.closest('[data-control]')?.dataset.control ?? '') + ' ' + el.className,
            width: style.outlineStyle === 'none' ? 0 : parseFloat(style.outlineWidth),
            contrast,
        };
    });
}
