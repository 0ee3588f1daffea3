// slider.html as a test sees it: its controls found by their model names (data-control), its
// windows by their form names (data-form), and every action a real mouse or key event at the
// place the page shows. Places are in the design's pixels: the page may scale its windows, so
// points are mapped through the scale the page shows them at.

import { dominantColour } from './lib/colour.mjs';

export class SliderPage {
    constructor(page) {
        this.page = page;
    }

    static async open(page, url) {
        await page.goto(url);
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
        return new SliderPage(page);
    }

    selector(name, form) {
        const control = `[data-control="${name}"]`;
        return form ? `[data-form="${form}"] ${control}` : control;
    }

    async handle(name, form) {
        const h = await this.page.$(this.selector(name, form));
        if (!h) throw new Error(`no control ${name}` + (form ? ` in ${form}` : ''));
        return h;
    }

    async windowHandle(form) {
        const h = await this.page.$(`[data-form="${form}"]`);
        if (!h) throw new Error(`no window ${form}`);
        return h;
    }

    // The point of a control at (x, y) of its own box in design pixels; negative x from its right.
    async point(name, form, x, y) {
        return (await this.handle(name, form)).evaluate(
            (el, x, y) => {
                const r = el.getBoundingClientRect();
                const scale = r.width / el.offsetWidth;
                const dx = x < 0 ? el.offsetWidth + x : x;
                return { x: r.left + dx * scale, y: r.top + y * scale };
            },
            x,
            y,
        );
    }

    async clickAt(p) {
        await this.page.mouse.click(p.x, p.y);
    }

    // A window over an element is first put behind by a click on a bare place of the element's
    // own window, as a user would bring that window to the front.
    async reach(handle) {
        const raise = await handle.evaluate((el) => {
            const r = el.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            if (hit && el.contains(hit)) return null;
            const client = el.closest('[data-form]').querySelector('.client');
            // The client area itself or a label on it: a click there does nothing but raise.
            const bare = (at) => at === client || (at && client.contains(at) && at.closest('.label') !== null);
            const box = client.getBoundingClientRect();
            for (let y = box.bottom - 4; y > box.top; y -= 8)
                for (let x = box.right - 2; x > box.left; x -= 2)
                    if (bare(document.elementFromPoint(x, y))) return { x, y };
            throw new Error('out of reach behind another window');
        });
        if (raise) await this.clickAt(raise);
    }

    async click(name, form) {
        const h = await this.handle(name, form);
        await this.reach(h);
        const box = await h.boundingBox();
        await this.clickAt({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
    }

    // A radio group's item: on its button, as a user aims at the round mark.
    async clickItem(name, index, form) {
        const items = await (await this.handle(name, form)).$$('[role="radio"]');
        if (!items[index]) throw new Error(`${name} has no item ${index}`);
        await this.reach(items[index]);
        const box = await items[index].boundingBox();
        await this.clickAt({ x: box.x + Math.min(8, box.width / 2), y: box.y + box.height / 2 });
    }

    // A part of a scroll bar: addLine is the arrow towards Max, addPage the trough between the
    // thumb and that arrow.
    async clickBarPart(name, part, form) {
        const h = await this.handle(name, form);
        await this.reach(h);
        const box = async (p) => (await h.$(`[data-part="${p}"]`)).boundingBox();
        if (part === 'addLine') {
            const arrow = await box('addLine');
            return this.clickAt({ x: arrow.x + arrow.width / 2, y: arrow.y + arrow.height / 2 });
        }
        const [trough, thumb] = [await box('trough'), await box('thumb')];
        const from = thumb.x + thumb.width;
        await this.clickAt({ x: (from + trough.x + trough.width) / 2, y: trough.y + trough.height / 2 });
    }

    async thumbCentre(name, form) {
        const thumb = await (await (await this.handle(name, form)).$('[data-part="thumb"]')).boundingBox();
        return { x: thumb.x + thumb.width / 2, y: thumb.y + thumb.height / 2 };
    }

    async dragThumb(name, by, form) {
        await this.reach(await this.handle(name, form));
        const from = await this.thumbCentre(name, form);
        const scale = await (await this.handle(name, form)).evaluate((el) => el.getBoundingClientRect().width / el.offsetWidth);
        await this.page.mouse.move(from.x, from.y);
        await this.page.mouse.down();
        await this.page.mouse.move(from.x + by * scale, from.y, { steps: 10 });
        await this.page.mouse.up();
    }

    // Keys go to the control's focusable element, given the focus as a click or Tab would.
    async press(name, key, times, form) {
        await (await this.handle(name, form)).evaluate((el) => {
            const target = el.matches('[tabindex], input, button') ? el : el.querySelector('[tabindex], input, button') ?? el;
            target.focus();
        });
        for (let i = 0; i < times; ++i) await this.page.keyboard.press(key);
    }

    // Keys to whichever element has the focus.
    async pressFocused(key, times) {
        for (let i = 0; i < times; ++i) await this.page.keyboard.press(key);
    }

    async visibleWithText(selector, text) {
        for (const h of await this.page.$$(selector)) {
            const ok = await h.evaluate((el, text) => el.textContent.trim() === text && el.getClientRects().length > 0, text);
            if (ok) return h;
        }
        return null;
    }

    // A menu of the menu bar, then the item in its popup, both with the mouse.
    async choose(menu, item) {
        const title = await this.visibleWithText('[role="menubar"] [role="menuitem"]', menu);
        if (!title) throw new Error(`no menu ${menu}`);
        await this.reach(title);
        await title.click();
        const entry = await this.page.waitForFunction(
            (text) =>
                [...document.querySelectorAll('[role="menu"] [role="menuitem"]')].find(
                    (el) => el.textContent.trim() === text && el.getClientRects().length > 0,
                ),
            { timeout: 10000 },
            item,
        );
        await entry.click();
    }

    // The same by the items' names in the model (Help1, About1), in whatever language the
    // captions are shown.
    async chooseNamed(menu, item) {
        const title = await this.page.$(`[role="menubar"] [data-name="${menu}"]`);
        if (!title) throw new Error(`no menu ${menu}`);
        await this.reach(title);
        await title.click();
        const entry = await this.page.waitForFunction(
            (name) => [...document.querySelectorAll(`[role="menu"] [data-name="${name}"]`)].find((el) => el.getClientRects().length > 0),
            { timeout: 10000 },
            item,
        );
        await entry.click();
    }

    // Drags the window by its caption bar, at a place of it that no other window covers, until
    // its frame stands at (left, top) of the desktop.
    async moveWindow(form, [left, top]) {
        const w = await this.windowHandle(form);
        const find = () =>
            w.evaluate((el, left, top) => {
                const r = el.querySelector('.caption').getBoundingClientRect();
                const scale = el.getBoundingClientRect().width / el.offsetWidth;
                const y = r.top + r.height / 2;
                for (let x = r.left + 4; x < r.right - 24; x += 4) {
                    const at = document.elementFromPoint(x, y);
                    if (at && el.contains(at) && !at.closest('button'))
                        return { scale, x, y, dx: left - el.offsetLeft, dy: top - el.offsetTop };
                }
                return null;
            }, left, top);
        let grip = await find();
        if (!grip) {
            await this.reach(await w.$('.client'));
            grip = await find();
        }
        if (!grip) throw new Error(`the caption bar of ${form} is out of reach`);
        const { scale, x, y, dx, dy } = grip;
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
        await this.page.mouse.move(x + dx * scale, y + dy * scale, { steps: 8 });
        await this.page.mouse.up();
    }

    async closeBox(form) {
        await (await (await this.windowHandle(form)).$('.caption .close-box')).click();
    }

    // ---- What the page shows ----

    async text(name, form) {
        return (await this.handle(name, form)).evaluate((el) => el.textContent);
    }

    async position(name, form) {
        return (await this.handle(name, form)).evaluate((el) => {
            const bar = el.matches('[role="slider"]') ? el : el.querySelector('[role="slider"]');
            return Number(bar.getAttribute('aria-valuenow'));
        });
    }

    async enabled(name, form) {
        return (await this.handle(name, form)).evaluate(
            (el) => !el.classList.contains('disabled') && el.getAttribute('aria-disabled') !== 'true',
        );
    }

    async visible(name, form) {
        return (await this.handle(name, form)).evaluate((el) => el.checkVisibility({ visibilityProperty: true }));
    }

    async checked(name, form) {
        return (await this.handle(name, form)).evaluate((el) => {
            const box = el.matches('[role="checkbox"]') ? el : el.querySelector('[role="checkbox"]');
            return box.getAttribute('aria-checked') === 'true';
        });
    }

    async itemIndex(name, form) {
        return (await this.handle(name, form)).evaluate((el) =>
            [...el.querySelectorAll('[role="radio"]')].findIndex((item) => item.getAttribute('aria-checked') === 'true'),
        );
    }

    async hint(name, form) {
        return (await this.handle(name, form)).evaluate((el) => el.title);
    }

    // Left, top, width and height in the parent, as the design places it; a hidden control's
    // as its element would stand.
    async geometry(name, form) {
        return (await this.handle(name, form)).evaluate((el) => {
            if (el.getClientRects().length === 0) {
                const px = (v) => Math.round(parseFloat(v));
                return { left: px(el.style.left), top: px(el.style.top), width: px(el.style.width), height: px(el.style.height) };
            }
            return { left: el.offsetLeft, top: el.offsetTop, width: el.offsetWidth, height: el.offsetHeight };
        });
    }

    async caption(form) {
        return (await this.windowHandle(form)).evaluate((el) => el.querySelector('.caption .title').textContent);
    }

    async shown(form) {
        return (await this.windowHandle(form)).evaluate((el) => el.checkVisibility());
    }

    async windowPlace(form) {
        return (await this.windowHandle(form)).evaluate((el) => [el.offsetLeft, el.offsetTop]);
    }

    // The shown window in front of all others.
    async front() {
        return this.page.evaluate(() => {
            const shown = [...document.querySelectorAll('[data-form]')].filter((el) => el.checkVisibility());
            shown.sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex));
            return shown[0]?.dataset.form;
        });
    }

    // The control whose element holds the focus.
    async focused() {
        return this.page.evaluate(() => document.activeElement?.closest('[data-control]')?.dataset.control ?? null);
    }

    async focusedWindow() {
        return this.page.evaluate(() => document.activeElement?.closest('[data-form]')?.dataset.form);
    }

    async windowNames() {
        return this.page.evaluate(() => [...document.querySelectorAll('[data-form]')].map((el) => el.dataset.form));
    }

    async modalWindow(form) {
        return (await this.windowHandle(form)).evaluate((el) => el.checkVisibility() && el.getAttribute('aria-modal') === 'true');
    }

    async modal() {
        return this.page.evaluate(
            () => document.querySelector('[aria-modal="true"], .window[inert]') !== null,
        );
    }

    async ended() {
        return this.page.evaluate(() => document.documentElement.dataset.ended === '1');
    }

    // The colour most of an element's pixels have in a screenshot of the page, as #rrggbb: the
    // background it shows behind its text.
    async background(name, form) {
        return this.dominantColour(await this.handle(name, form));
    }

    async windowColour() {
        return this.dominantColour(await (await this.windowHandle('Snform')).$('.client'));
    }

    dominantColour(handle) {
        return dominantColour(this.page, handle);
    }
}
