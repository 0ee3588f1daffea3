// subnet.html as the cases of tests/cases/subnet-window.json and subnet-practice.json see it: controls found by their
// model names (data-control), windows by their form names (data-form), and every action a real
// mouse or key event through the DevTools protocol at the place the page shows.

import { dominantColour } from './lib/colour.mjs';

const keys = {
    Tab: 'Tab',
    Up: 'ArrowUp',
    Down: 'ArrowDown',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    Home: 'Home',
    End: 'End',
    PageUp: 'PageUp',
    PageDown: 'PageDown',
    Return: 'Enter',
    Enter: 'NumpadEnter',
    Space: 'Space',
    Escape: 'Escape',
    Backspace: 'Backspace',
    Delete: 'Delete',
    5: 'Digit5',
    A: 'KeyA',
    C: 'KeyC',
    V: 'KeyV',
    X: 'KeyX',
    Y: 'KeyY',
    Z: 'KeyZ',
};
const modifiers = { Shift: 'Shift', Ctrl: 'Control', Alt: 'Alt' };

// Runs body(subnet, page) on subnet.html in a browser context of its own, allowed the clipboard,
// with a DevTools session on the page (subnet.cdp) for the events puppeteer has no call for.
export async function withSubnetPage(served, body) {
    const context = await served.browser.createBrowserContext();
    await context.overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await context.newPage();
    try {
        const subnet = await SubnetPage.open(page, served.server.url + 'subnet.html');
        subnet.cdp = await page.createCDPSession();
        await body(subnet, page);
    } finally {
        await context.close();
    }
}

export class SubnetPage {
    constructor(page) {
        this.page = page;
    }

    static async open(page, url) {
        const subnet = new SubnetPage(page);
        await page.goto(url);
        await subnet.awaitReady();
        return subnet;
    }

    async awaitReady() {
        await this.page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
    }

    async element(name) {
        const el = await this.page.$(`[data-control="${name}"], [data-form="${name}"]`);
        if (!el) throw new Error(`no control or window named ${name}`);
        return el;
    }

    // ---- Input ----

    async clickAt(el) {
        const box = await el.boundingBox();
        if (!box) throw new Error('nothing to click: not shown');
        await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    }

    // A control's middle; a spin edit's or edit's text field.
    async click(name) {
        const el = await this.element(name);
        await this.clickAt((await el.$('input')) ?? el);
    }

    // A grid's cell by column and row, the heading row 0, scrolled into view first.
    async clickCell(name, col, row) {
        const cell = await (await this.element(name)).evaluateHandle((el, c, r) => el.querySelector('table').rows[r].cells[c], col, row);
        await cell.evaluate((td) => td.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
        await this.clickAt(cell);
    }

    async chord(...names) {
        for (const k of names) await this.page.keyboard.down(k);
        for (const k of names.reverse()) await this.page.keyboard.up(k);
    }

    // "Ctrl+Shift+Z": the modifiers, each before the key, then a key of the table.
    async press(keyName) {
        const parts = keyName.split('+');
        const named = (table, name) => (Object.hasOwn(table, name) ? table[name] : undefined);
        const key = named(keys, parts.pop());
        const held = parts.map((part) => named(modifiers, part));
        if (!key || held.includes(undefined)) throw new Error(`no key named ${keyName}`);
        await this.chord(...held, key);
    }

    async selectAll(name) {
        await this.click(name);
        await this.press('Ctrl+A');
    }

    async type(name, text) {
        await this.selectAll(name);
        await this.typeAtCaret(text);
    }

    // A key event a character, to the focused control, selecting nothing first.
    async typeAtCaret(text) {
        await this.page.keyboard.type(text);
    }

    // The browser's own clipboard, then Ctrl+V as a user pastes.
    async paste(name, text) {
        await this.page.evaluate((t) => navigator.clipboard.writeText(t), text);
        await this.selectAll(name);
        await this.press('Ctrl+V');
    }

    async cut(name) {
        await this.selectAll(name);
        await this.press('Ctrl+X');
    }

    // As an input method does at the caret: the text composed, then committed in one piece.
    async compose(text) {
        this.cdp ??= await this.page.createCDPSession();
        await this.cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        await this.cdp.send('Input.insertText', { text });
    }

    // One wheel event a notch, positive away from the user, over the control's middle.
    async wheel(name, notches) {
        const el = await this.element(name);
        const box = await ((await el.$('input')) ?? el).boundingBox();
        await this.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        for (let i = 0; i < Math.abs(notches); ++i) await this.page.mouse.wheel({ deltaY: notches > 0 ? -100 : 100 });
    }

    async copy(name) {
        await this.selectAll(name);
        await this.press('Ctrl+C');
    }

    async clipboard() {
        return this.page.evaluate(() => navigator.clipboard.readText());
    }

    async spin(name, button) {
        const el = await this.element(name);
        const part = await el.$(`.spin-button.${button}`);
        if (!part) throw new Error(`${name} has no ${button} button`);
        await this.clickAt(part);
    }

    async clickTab(index, notebook = 'TabbedNotebook1') {
        const tabs = await (await this.element(notebook)).$$('[role="tab"]');
        if (!tabs[index]) throw new Error(`${notebook} has no tab ${index}`);
        await this.clickAt(tabs[index]);
    }

    async closeBox(form) {
        await this.clickAt(await (await this.element(form)).$('.caption .close-box'));
    }

    async restart() {
        const again = await this.page.waitForSelector('[data-role="ended"] button', { visible: true, timeout: 5000 });
        await this.clickAt(again);
        await this.awaitReady();
    }

    // ---- What the page shows ----

    // A field's text, a button's or label's caption.
    async text(name) {
        const el = await this.page.$(`[data-control="${name}"]`);
        if (!el) throw new Error(`no control named ${name}`);
        return el.evaluate((el) => {
            const input = el.querySelector('input');
            if (input) return input.value;
            const caption = el.querySelector('.button-caption');
            return (caption ?? el).textContent;
        });
    }

    // What a screen reader gets for the control from the browser's accessibility tree: its
    // name, and for a field the value it reads.
    async accessible(name) {
        const el = await this.element(name);
        const node = (await el.$(':scope > input')) ?? (await el.$(':scope > [role="tablist"]')) ?? el;
        const ax = await this.page.accessibility.snapshot({ root: node, interestingOnly: false });
        if (!ax) return null;
        return { name: ax.name, value: ax.valuetext ?? (ax.value === undefined ? undefined : String(ax.value)) };
    }

    // A control's hint, as the pointer shows it.
    async hint(name) {
        return (await this.element(name)).evaluate((el) => el.title);
    }

    // What a screen reader gets as the control's description: a field's from its text field.
    async described(name) {
        const el = await this.element(name);
        const node = (await el.$(':scope > input')) ?? el;
        const ax = await this.page.accessibility.snapshot({ root: node, interestingOnly: false });
        return ax?.description ?? '';
    }

    // The colour most of a control's pixels have on the screen, as #rrggbb: for a field its
    // text field's, the background behind its text.
    async background(name) {
        const el = await this.element(name);
        const node = (await el.$(':scope > input')) ?? el;
        return dominantColour(this.page, node);
    }

    async caption(form) {
        const el = await this.page.$(`[data-form="${form}"]`);
        if (!el) throw new Error(`no window named ${form}`);
        return el.evaluate((el) => el.querySelector('.caption .title').textContent);
    }

    async visible(name) {
        return (await this.element(name)).evaluate((el) => el.checkVisibility({ visibilityProperty: true }));
    }

    // The control whose element holds the focus.
    async focused() {
        return this.page.evaluate(() => {
            const at = document.activeElement?.closest('[data-control], [data-form]');
            return at ? at.dataset.control ?? at.dataset.form : null;
        });
    }

    async pageIndex(name) {
        return (await this.element(name)).evaluate((el) =>
            [...el.querySelectorAll('[role="tab"]')].findIndex((tab) => tab.getAttribute('aria-selected') === 'true'),
        );
    }

    // The grid's rows, headings first, as texts.
    async cells(name) {
        return (await this.element(name)).evaluate((el) =>
            [...el.querySelector('table').rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
        );
    }

    // The form is in front and modal, and every other window is inert.
    async modal(form) {
        return (await this.element(form)).evaluate(
            (el) =>
                el.checkVisibility() &&
                el.getAttribute('aria-modal') === 'true' &&
                [...document.querySelectorAll('[data-form]')].every((w) => w === el || w.inert),
        );
    }

    async anyModal() {
        return this.page.evaluate(() => document.querySelector('[data-form][aria-modal="true"]') !== null);
    }

    async ended() {
        return this.page.evaluate(() => document.documentElement.dataset.ended === '1');
    }

    async beeps() {
        return this.page.evaluate(() => window.__beeps ?? 0);
    }

    // Records, from now on, the changes inside a control and the moments it or a window or
    // page around it stops being hidden; `filledBeforeShown` then says whether it changed
    // and every change came before it was shown.
    async watchShowing(name) {
        await (await this.element(name)).evaluate((el) => {
            const log = [];
            const describe = (r) => {
                if (el.contains(r.target) && r.target !== el) return 'changed';
                if (r.type === 'attributes' && r.target.contains(el) && /display:\s*none/.test(r.oldValue ?? '') &&
                    !/display:\s*none/.test(r.target.getAttribute('style') ?? ''))
                    return 'shown';
                return 'other';
            };
            const observer = new MutationObserver((records) => log.push(...records.map(describe)));
            window.__showing = { log, observer, describe };
            observer.observe(document.body, {
                subtree: true,
                childList: true,
                characterData: true,
                attributes: true,
                attributeFilter: ['style', 'hidden'],
                attributeOldValue: true,
            });
        });
    }

    async filledBeforeShown() {
        return this.page.evaluate(() => {
            const { log, observer, describe } = window.__showing;
            log.push(...observer.takeRecords().map(describe));
            observer.disconnect();
            const shown = log.indexOf('shown');
            const lastChange = log.lastIndexOf('changed');
            return { shown: shown >= 0, changed: lastChange >= 0, before: lastChange >= 0 && lastChange < shown };
        });
    }
}
