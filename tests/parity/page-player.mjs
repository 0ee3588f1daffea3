// The page player: a program's page in headless Chromium, every step as real mouse and key
// events through the DevTools protocol at the place the page shows, and the state read from the
// DOM as the user sees it, in the fields of tests/parity/State.h. All sessions run in one page:
// each begins with the program ended, its link taken out of the address, and started again, as
// the page offers after Exit.

const keyNames = {
    Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Home: 'Home', End: 'End',
    PageUp: 'PageUp', PageDown: 'PageDown', Backspace: 'Backspace', Delete: 'Delete', Tab: 'Tab',
    Enter: 'Enter', Escape: 'Escape', Space: 'Space', Insert: 'Insert', F6: 'F6', F10: 'F10',
    A: 'KeyA', C: 'KeyC', V: 'KeyV', X: 'KeyX', Y: 'KeyY', Z: 'KeyZ',
};
const modifierNames = { Shift: 'Shift', Ctrl: 'Control', Alt: 'Alt' };

// "Ctrl+Shift+Left" as the keys held and the key pressed.
function chordOf(stroke) {
    const parts = stroke.split('+');
    const key = keyNames[parts.pop()];
    const held = parts.map((m) => modifierNames[m]);
    if (!key || held.includes(undefined)) throw new Error(`no key named ${stroke}`);
    return { held, key };
}

// Runs in the page: the state, for the controls of every shown window.
function readState(schema) {
    if (document.documentElement.dataset.ended === '1') return { ended: true };
    const state = {};
    const windows = [];
    const selectedIndex = (el, role, attribute) =>
        [...el.querySelectorAll(`[role="${role}"]`)].findIndex((item) => item.getAttribute(attribute) === 'true');
    for (const { form, prefix, controls } of schema) {
        const win = document.querySelector(`[data-form="${form}"]`);
        if (!win || !win.checkVisibility()) continue;
        windows.push(form);
        for (const { name: control, kind } of controls) {
            const name = prefix + control;
            const el = win.querySelector(`[data-control="${control}"]`);
            if (!el) {
                state[`${name}.shown`] = 'not on the page';
                continue;
            }
            state[`${name}.shown`] = el.checkVisibility({ visibilityProperty: true });
            if (kind === 'edit' || kind === 'spin') state[`${name}.text`] = el.querySelector('input')?.value ?? null;
            if (kind === 'edit') {
                const input = el.querySelector('input');
                // The hint as the pointer shows it, and as a screen reader is told it: one text
                // when both say the same.
                const described = input.getAttribute('aria-description') ?? '';
                state[`${name}.hint`] = el.title === described ? el.title : `${el.title} (described as ${described})`;
                const rgb = getComputedStyle(input).backgroundColor.match(/\d+/g).slice(0, 3);
                state[`${name}.color`] = '#' + rgb.map((c) => Number(c).toString(16).padStart(2, '0')).join('');
                state[`${name}.readOnly`] = input.readOnly;
            }
            if (kind === 'label') state[`${name}.caption`] = el.textContent;
            if (kind === 'bar') {
                const bar = el.matches('[role="slider"]') ? el : el.querySelector('[role="slider"]');
                state[`${name}.position`] = Number(bar?.getAttribute('aria-valuenow'));
                state[`${name}.enabled`] = !el.classList.contains('disabled') && el.getAttribute('aria-disabled') !== 'true';
            }
            if (kind === 'radio') state[`${name}.itemIndex`] = selectedIndex(el, 'radio', 'aria-checked');
            if (kind === 'check') {
                const box = el.matches('[role="checkbox"]') ? el : el.querySelector('[role="checkbox"]');
                state[`${name}.checked`] = box?.getAttribute('aria-checked') === 'true';
            }
            if (kind === 'notebook') state[`${name}.page`] = selectedIndex(el, 'tab', 'aria-selected');
        }
    }
    state.windows = windows;
    // The link the program last gave the page for its address, which the address holds within
    // 200 ms (the address keeps a start-up's link as it was given).
    state.link = window.parityLink ?? null;
    const active = document.activeElement;
    // The window with the keyboard is the one the focus is in; while its menu bar has the
    // focus, the focus is the bar's.
    state.active = active?.closest('[data-form]')?.dataset.form ?? '';
    if (active?.closest('.menubar, .menu-popups')) {
        state.focus = schema.find((f) => f.form === state.active)?.menu ?? 'a menu bar';
        return state;
    }
    state.focus = active?.closest('[data-control]')?.dataset.control ?? '';
    if (active instanceof HTMLInputElement) {
        state.selStart = active.selectionStart;
        state.selLength = active.selectionEnd - active.selectionStart;
    }
    return state;
}

// Runs in the page: where a step's click lands, or null when there is nothing to click (the
// control hidden, disabled, or not in the window in front; a trough part with no room).
function clickPoint(step, mainForm) {
    const modal = [...document.querySelectorAll('[data-form][aria-modal="true"]')].find((w) => w.checkVisibility());
    const form = step.close ?? step.form;
    const named = form && document.querySelector(`[data-form="${form}"]`);
    // The window named is reached if it is the main one or in front (tests/parity/Step.h).
    const inFront = (win) => win.dataset.form === mainForm || win.contains(document.activeElement);
    const front = form
        ? named?.checkVisibility() && (!modal || modal === named) && inFront(named) ? named : null
        : modal ?? document.activeElement?.closest('[data-form]') ?? document.querySelector(`[data-form="${mainForm}"]`);
    if ('close' in step) {
        const box = front?.querySelector('.close-box');
        if (!box?.checkVisibility()) return null;
        const r = box.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }
    const name = step.click ?? step.spin ?? step.tab ?? step.bar ?? step.item ?? step.wheel ?? step.drag ?? step.hold;
    const el = front?.querySelector(`[data-control="${name}"]`);
    if (!el || !el.checkVisibility({ visibilityProperty: true })) return null;
    if (el.classList.contains('disabled') || el.getAttribute('aria-disabled') === 'true') return null;
    const middle = (r) => ({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
    const box = (sel) => el.querySelector(sel)?.getBoundingClientRect();
    if ('spin' in step) return middle(box(`.spin-button.${step.button}`));
    // A held press, with the repeat's times, which the page's clock holds back.
    if ('hold' in step && step.button) return { ...middle(box(`.spin-button.${step.button}`)), times: el.webState.repeat };
    const barOf = () => (el.matches('[role="slider"]') ? el : el.querySelector('[role="slider"]'));
    const valuesOf = (bar) => ['now', 'min', 'max'].map((a) => Number(bar.getAttribute(`aria-value${a}`)));
    if ('drag' in step) {
        // From the thumb's middle to where its middle shows the position, beyond the trough's
        // end for either end of the range.
        const [, min, max] = valuesOf(barOf());
        if (max <= min) return null;
        const trough = box('[data-part="trough"]');
        const thumb = box('[data-part="thumb"]');
        const across = trough.width >= trough.height;
        const [start, length, thumbLength] = across ? [trough.left, trough.width, thumb.width] : [trough.top, trough.height, thumb.height];
        const to = Math.max(min, Math.min(max, step.to));
        const offset = to === min ? -thumbLength : to === max ? length : ((to - min) * (length - thumbLength)) / (max - min);
        const along = start + offset + thumbLength / 2;
        const from = middle(thumb);
        return { from, to: across ? { x: along, y: from.y } : { x: from.x, y: along } };
    }
    if ('hold' in step) {
        const times = barOf().webState?.repeat ?? el.webState.repeat;
        if (step.part.endsWith('Line')) return { ...middle(box(`[data-part="${step.part}"]`)), times };
        // The trough at its far end, only while the thumb cannot reach it (tests/parity/Step.h).
        const bar = barOf();
        const [position, min, max] = valuesOf(bar);
        const page = step.largeChange;
        const direction = step.part === 'addPage' ? 1 : -1;
        const last = position + direction * page * (step.repeats + 1);
        const room = direction > 0 ? max - last : last - min;
        if (!(page > 0) || room * 4 < max - min || max <= min) return null;
        const trough = box('[data-part="trough"]');
        const across = trough.width >= trough.height;
        const y = trough.top + trough.height / 2;
        const x = trough.left + trough.width / 2;
        if (across) return { x: direction > 0 ? trough.right - 1.5 : trough.left + 1.5, y, times };
        return { x, y: direction > 0 ? trough.bottom - 1.5 : trough.top + 1.5, times };
    }
    if ('wheel' in step) return middle(box('[role="tablist"]') ?? box('input') ?? el.getBoundingClientRect());
    if ('tab' in step) return middle(el.querySelectorAll('[role="tab"]')[step.index].getBoundingClientRect());
    if ('item' in step) {
        const r = el.querySelectorAll('[role="radio"]')[step.index].getBoundingClientRect();
        return { x: r.left + Math.min(8, r.width / 2), y: r.top + r.height / 2 };
    }
    if ('bar' in step) {
        if (step.part.endsWith('Line')) return middle(box(`[data-part="${step.part}"]`));
        // The rule of tests/parity/Step.h: no trough click within a tenth of the range of its end.
        const bar = el.matches('[role="slider"]') ? el : el.querySelector('[role="slider"]');
        const [position, min, max] = ['now', 'min', 'max'].map((a) => Number(bar.getAttribute(`aria-value${a}`)));
        const room = step.part === 'addPage' ? max - position : position - min;
        if (room * 10 < max - min || room <= 0) return null;
        const trough = box('[data-part="trough"]');
        const thumb = box('[data-part="thumb"]');
        const across = trough.width >= trough.height;
        const [start, end] = across ? ['left', 'right'] : ['top', 'bottom'];
        const [from, to] = step.part === 'subPage' ? [trough[start], thumb[start]] : [thumb[end], trough[end]];
        if (to - from < 1) return null;
        const at = (from + to) / 2;
        return across ? { x: at, y: trough.top + trough.height / 2 } : { x: trough.left + trough.width / 2, y: at };
    }
    // A field at the right end of its text area, as the other players click it, while its text
    // surely fits (tests/parity/Step.h).
    const input = el.querySelector('input');
    if (!input) return middle(el.getBoundingClientRect());
    if ([...input.value].length * 8 + 10 > step.fieldWidth) return null;
    const r = input.getBoundingClientRect();
    const style = getComputedStyle(input);
    const right = r.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
    return { x: right - 4, y: r.top + r.height / 2 };
}

// Runs in the page: a clock for the timers of a held press. Stopped, the timers set from then
// on for one of the given times (the repeat's delay and interval) wait in a queue, and run(n)
// runs the next n of them in the order they are due, each at its time; going again hands the
// ones still waiting to the real clock.
function installClock() {
    if (window.parityClock) return;
    const realSet = window.setTimeout.bind(window);
    const realClear = window.clearTimeout.bind(window);
    let stopped = null;
    let now = 0;
    let ids = 0;
    let queue = [];
    window.setTimeout = (fn, delay = 0, ...args) => {
        if (!stopped?.includes(delay)) return realSet(fn, delay, ...args);
        const id = `parity-${++ids}`;
        queue.push({ id, due: now + delay, fn, args });
        return id;
    };
    window.clearTimeout = (id) => {
        if (typeof id === 'string' && id.startsWith('parity-')) queue = queue.filter((t) => t.id !== id);
        else realClear(id);
    };
    window.parityClock = {
        stop(times) {
            stopped = times;
            now = 0;
        },
        run(n) {
            for (let i = 0; i < n && queue.length; ++i) {
                queue.sort((a, b) => a.due - b.due);
                const timer = queue.shift();
                now = timer.due;
                timer.fn(...timer.args);
            }
        },
        go() {
            stopped = null;
            const waiting = queue;
            queue = [];
            for (const t of waiting) realSet(t.fn, Math.max(0, t.due - now), ...t.args);
        },
    };
}

const pages = { subnet: 'subnet.html', subnetslider: 'slider.html' };

export class PagePlayer {
    constructor(page, url, program, schema) {
        Object.assign(this, { page, url, program, schema, mainForm: schema[0].form });
    }

    static async open(browser, siteUrl, program, schema, freshSeed, language = '') {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument((seed) => { globalThis.controlsTestSeed = seed; }, freshSeed);
        // A paste takes the text from the clipboard, which a session's step puts there.
        await browser.defaultBrowserContext().overridePermissions(new URL(siteUrl).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const url = new URL(pages[program], siteUrl);
        // The language asked for as a link asks for it; English, the page's own, otherwise.
        url.searchParams.set('lang', language || 'en');
        const player = new PagePlayer(page, url.href, program, schema);
        await player.load();
        return player;
    }

    async load() {
        await this.page.goto(this.url);
        await this.awaitReady();
        await this.install();
    }

    async awaitReady() {
        await this.page.waitForFunction(() => document.documentElement.dataset.ready === '1', { polling: 'mutation', timeout: 30000 });
    }

    // The page writes what an event shows before the event is done; the state is read once the
    // tasks the step queued have run.
    async state() {
        return this.page.evaluate(async (schema) => {
            await new Promise((done) => setTimeout(done, 0));
            return readStateInPage(schema);
        }, this.schema);
    }

    async install() {
        await this.page.evaluate(`window.readStateInPage = ${readState}; window.clickPointInPage = ${clickPoint};`);
        await this.page.evaluate(installClock);
    }

    // The program ended by its user's Exit (on a freshly loaded page should that fail) and
    // started again.
    async restart() {
        if (!(await this.page.evaluate(() => document.documentElement.dataset.ended === '1'))) await this.end();
        // What the browser keeps of the last session outside the program's windows: a selection
        // of the page's text (Ctrl+A where no field takes it) would reach into the next one.
        await this.page.evaluate(() => getSelection().removeAllRanges());
        // Started again, the program resumes the window its address names: the user takes the
        // link out of the address first (an empty fragment, which loads nothing anew).
        await this.page.goto(this.url.replace(/#.*/, '') + '#');
        // Every link the program gives the page, from the start again on, kept for the state.
        await this.page.evaluate(() => {
            const desktop = WebControls.Desktop.prototype;
            if (desktop.parityShowLink) return;
            desktop.parityShowLink = desktop.showLink;
            desktop.showLink = function (link, now) {
                window.parityLink = link;
                return this.parityShowLink(link, now);
            };
        });
        const again = await this.page.waitForSelector('[data-role="ended"] button', { visible: true, timeout: 5000 });
        const box = await again.boundingBox();
        await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        await this.awaitReady();
        await this.install();
    }

    // Exit as the user ends each program: subnet's button (once its about box, if open, is
    // answered), the slider's menu.
    async end(again = true) {
        try {
            if (this.program === 'subnet') {
                await this.act({ click: 'OKButton' });
                await this.act({ click: 'ExitButton' });
            } else {
                // By the captions the schema gives, which are the language's.
                const file = this.schema[0].menus.find((m) => m.name === 'File1');
                await this.choose(file.caption, file.items.find((i) => i.name === 'Exit1').caption);
            }
            await this.page.waitForFunction(() => document.documentElement.dataset.ended === '1', { polling: 'mutation', timeout: 5000 });
        } catch (e) {
            if (!again) throw e;
            await this.load();
            await this.end(false);
        }
    }

    async choose(menu, item) {
        const click = async (text, selector) => {
            const at = await this.page.evaluate(
                (text, selector) => {
                    const el = [...document.querySelectorAll(selector)].find(
                        (e) => e.textContent.trim() === text && e.getClientRects().length > 0,
                    );
                    const r = el?.getBoundingClientRect();
                    return r ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
                },
                text,
                selector,
            );
            if (!at) throw new Error(`no menu item ${text}`);
            await this.page.mouse.click(at.x, at.y);
        };
        await click(menu, '[role="menubar"] [role="menuitem"]');
        await click(item, '[role="menu"] [role="menuitem"]');
    }

    async act(step) {
        const keyboard = this.page.keyboard;
        if ('key' in step) {
            const { held, key } = chordOf(step.key);
            for (const k of held) await keyboard.down(k);
            await keyboard.press(key);
            for (const k of held.reverse()) await keyboard.up(k);
            return;
        }
        if ('type' in step) return keyboard.type(step.type);
        if ('link' in step) return this.giveLink(step.link);
        if ('tabTo' in step) return this.tabTo(step.tabTo);
        if ('paste' in step) {
            // The text on the clipboard, then the key that pastes it.
            await this.page.evaluate((text) => navigator.clipboard.writeText(text), step.paste);
            await keyboard.down('Control');
            await keyboard.press('KeyV');
            await keyboard.up('Control');
            return;
        }
        if ('menu' in step) return this.menu(step);
        const at = await this.page.evaluate((step, main) => clickPointInPage(step, main), this.withWidth(step), this.mainForm);
        if (!at) return;
        if (!('wheel' in step)) await this.turnTo(step.close ?? step.form);
        const mouse = this.page.mouse;
        if ('drag' in step) {
            await mouse.move(at.from.x, at.from.y);
            await mouse.down();
            await mouse.move(at.to.x, at.to.y, { steps: 2 });
            return mouse.up();
        }
        if ('hold' in step) return this.hold(at, step.repeats);
        if (!('wheel' in step)) return this.page.mouse.click(at.x, at.y);
        await this.page.mouse.move(at.x, at.y);
        for (let i = 0; i < Math.abs(step.notches); ++i) await this.page.mouse.wheel({ deltaY: step.notches > 0 ? -100 : 100 });
    }

    // A link pasted into the address, once the address holds the program's own (it is written
    // at most every 200 ms; start-up's stays as it was given), as a user takes a moment to
    // paste: the page follows it unless the address holds it already.
    async giveLink(link) {
        await this.page
            .waitForFunction(() => window.parityLink === undefined || location.hash.slice(1) === window.parityLink, { timeout: 300 })
            .catch(() => {});
        await this.page.goto(this.url.replace(/#.*/, '') + '#' + link);
    }

    async tabTo(name) {
        for (let i = 0; i < 40; ++i) {
            const at = await this.page.evaluate(() => document.activeElement?.closest('[data-control]')?.dataset.control ?? '');
            if (at === name) return;
            await this.page.keyboard.press('Tab');
        }
    }

    // What the model knows of the control that the page shows nowhere (Schema in State.h): a
    // field's width for a click into it, a bar's page for a press held in its trough.
    withWidth(step) {
        const name = step.click ?? step.hold;
        if (name === undefined) return step;
        const form = step.form ? this.schema.find((f) => f.form === step.form) : null;
        const control = (form ? [form] : this.schema).flatMap((f) => f.controls).find((c) => c.name === name && (c.width ?? c.page) !== undefined);
        if (!control) return step;
        return 'click' in step ? { ...step, fieldWidth: control.width } : { ...step, largeChange: control.page };
    }

    // Pressed and held for the repeat's steps, then released: the page's clock stands still
    // while the press lasts, and each of the repeat's timers is run in its turn instead.
    async hold(at, repeats) {
        const mouse = this.page.mouse;
        await mouse.move(at.x, at.y);
        await this.page.evaluate((times) => parityClock.stop(times), at.times);
        try {
            await mouse.down();
            await this.page.evaluate((n) => parityClock.run(n), repeats);
            await mouse.up();
        } finally {
            await this.page.evaluate(() => parityClock.go());
        }
    }

    // The pointer turns to a window that is not the one in front, which may cover it, by a
    // press on its caption bar where nothing covers it, as a user brings a window forward.
    async turnTo(form) {
        if (!form) return;
        const at = await this.page.evaluate((form) => {
            const win = document.querySelector(`[data-form="${form}"]`);
            if (!win?.checkVisibility() || win.contains(document.activeElement)) return null;
            const title = win.querySelector('.caption .title').getBoundingClientRect();
            for (const f of [0.5, 0.25, 0.75, 0.1, 0.9]) {
                const [x, y] = [title.left + title.width * f, title.top + title.height / 2];
                if (win.contains(document.elementFromPoint(x, y))) return { x, y };
            }
            return null;
        }, form);
        if (at) await this.page.mouse.click(at.x, at.y);
    }

    // A title clicked in its window's bar, then the item of the menu that opens, or the title
    // again.
    async menu(step) {
        const { form, menus } = this.schema.find((f) => f.menus?.some((m) => m.name === step.menu)) ?? {};
        const title = menus?.find((m) => m.name === step.menu);
        if (!title) return;
        const item = title.items.find((i) => i.name === step.choose);
        const at = (selector, caption) =>
            this.page.evaluate(
                (form, selector, caption, main) => {
                    const modal = [...document.querySelectorAll('[data-form][aria-modal="true"]')].find((w) => w.checkVisibility());
                    const win = document.querySelector(`[data-form="${form}"]`);
                    if (!win?.checkVisibility() || (modal && modal !== win)) return null;
                    if (form !== main && !win.contains(document.activeElement)) return null;
                    const el = [...win.querySelectorAll(selector)].find(
                        (e) => e.textContent.trim() === caption && e.checkVisibility(),
                    );
                    const r = el?.getBoundingClientRect();
                    return r ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
                },
                form,
                selector,
                caption,
                this.mainForm,
            );
        const click = async (point) => point && this.page.mouse.click(point.x, point.y);
        if (!(await at('[role="menubar"] [role="menuitem"]', title.caption))) return;
        await this.turnTo(form);
        const titleAt = await at('[role="menubar"] [role="menuitem"]', title.caption);
        await click(titleAt);
        if (!step.choose) return click(titleAt);
        if (item) await click(await at('[role="menu"] [role="menuitem"]', item.caption));
    }

    // The states after the start and after every step of a session.
    async play(steps) {
        await this.restart();
        const states = [await this.state()];
        for (const step of steps) {
            if (!states.at(-1).ended) await this.act(step);
            states.push(await this.state());
        }
        return states;
    }
}
