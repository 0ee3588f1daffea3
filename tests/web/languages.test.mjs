// The pages in the language asked for: lang= in the address first, then the browser's languages
// (navigator.languages, here set as Chromium's Accept-Language, a plain list); <html lang> says which one is shown, a window's
// caption is translated and the counts are grouped as the language groups them. A language
// without a catalogue, or English asked first, gives the design's English. The Chinese page
// draws its texts in the site's own CJK face, which no other page loads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { servedSite } from './lib/site.mjs';
import { pageAddress } from './lib/screenshot-args.mjs';
import { SliderPage } from './slider-page.mjs';
import { emulatePhone } from './lib/phone.mjs';

const served = servedSite();

// The page opened with the browser's languages set, once the program has started.
async function opened(path, browserLanguages) {
    const context = await served.browser.createBrowserContext();
    const page = await context.newPage();
    page.close = () => context.close();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.setUserAgentOverride', {
        userAgent: await served.browser.userAgent(),
        acceptLanguage: browserLanguages,
    });
    await page.goto(served.server.url + path);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
    return page;
}

const shown = (page, control) =>
    page.$eval(`[data-control="${control}"]`, (el) => {
        const input = el.querySelector('input');
        return input ? input.value : el.textContent.trim();
    });

const SUBNET = '#net=10.0.0.0&bits=0';
const cases = [
    { what: 'lang= in the address', path: `subnet.html?lang=de${SUBNET}`, browser: 'en-US', lang: 'de' },
    { what: 'the browser\'s language, by its region', path: `subnet.html${SUBNET}`, browser: 'de-AT,de', lang: 'de' },
    { what: 'the first browser language with a catalogue', path: `subnet.html${SUBNET}`, browser: 'it,de', lang: 'de' },
    { what: 'English asked first', path: `subnet.html${SUBNET}`, browser: 'en-GB,de', lang: 'en' },
    { what: 'lang=en over the browser\'s German', path: `subnet.html?lang=en${SUBNET}`, browser: 'de-DE', lang: 'en' },
    { what: 'a language without a catalogue', path: `subnet.html?lang=xx${SUBNET}`, browser: 'en-US', lang: 'en' },
    { what: 'Spanish by lang=', path: `subnet.html?lang=es${SUBNET}`, browser: 'en-US', lang: 'es' },
    { what: 'Spanish of Mexico by the browser', path: `subnet.html${SUBNET}`, browser: 'es-MX,es', lang: 'es' },
    { what: 'Brazilian Portuguese by lang=, in either case', path: `subnet.html?lang=pt-br${SUBNET}`, browser: 'en-US', lang: 'pt-BR' },
    { what: 'Portuguese of Portugal reads the Brazilian catalogue', path: `subnet.html${SUBNET}`, browser: 'pt-PT', lang: 'pt-BR' },
    { what: 'French of Canada by the browser', path: `subnet.html${SUBNET}`, browser: 'fr-CA', lang: 'fr' },
    { what: 'Chinese by lang=', path: `subnet.html?lang=zh_CN${SUBNET}`, browser: 'en-US', lang: 'zh-CN' },
    { what: 'Chinese with no region', path: `subnet.html${SUBNET}`, browser: 'zh', lang: 'zh-CN' },
    { what: 'Chinese in simplified script, of Singapore', path: `subnet.html${SUBNET}`, browser: 'zh-Hans-SG', lang: 'zh-CN' },
    { what: 'traditional Chinese, which has no catalogue', path: `subnet.html${SUBNET}`, browser: 'zh-TW', lang: 'en' },
];
// A caption, a count as the language groups it, the about box's first line and the close box.
const subnetTexts = {
    en: {
        Label2: 'Network Class', UseableHostsEdit: '16,777,216', about: /Classful IPv4 subnetting/, closeBox: 'Close',
        title: 'Subnet Calculator — tabbed', description: /^A tabbed calculator/, manifest: 'manifest-subnet.webmanifest',
    },
    de: {
        Label2: 'Netzklasse', UseableHostsEdit: '16.777.216', about: /Klassenbasiertes IPv4-Subnetting/, closeBox: 'Schließen',
        title: 'Subnetzrechner — mit Registerkarten', description: /^Ein Rechner mit Registerkarten/, manifest: 'manifest-subnet.de.webmanifest',
    },
    es: {
        Label2: 'Clase de red', UseableHostsEdit: '16.777.216', about: /Subnetting IPv4 con clases/, closeBox: 'Cerrar',
        title: 'Calculadora de subredes — con pestañas', description: /^Una calculadora con pestañas/, manifest: 'manifest-subnet.es.webmanifest',
    },
    'pt-BR': {
        Label2: 'Classe', UseableHostsEdit: '16.777.216', about: /Sub-redes IPv4 com classes/, closeBox: 'Fechar',
        title: 'Calculadora de sub-redes — com abas', description: /^Uma calculadora com abas/, manifest: 'manifest-subnet.pt_BR.webmanifest',
    },
    fr: {
        Label2: 'Classe réseau', UseableHostsEdit: '16\u202F777\u202F216', about: /Le découpage IPv4 par classes/, closeBox: 'Fermer',
        title: 'Calcul de sous-réseaux — à onglets', description: /^Un calculateur à onglets/, manifest: 'manifest-subnet.fr.webmanifest',
    },
    'zh-CN': {
        Label2: '网络类别', UseableHostsEdit: '16,777,216', about: /有类 IPv4 子网划分/, closeBox: '关闭',
        title: '子网计算器 — 选项卡式', description: /^一个选项卡式计算器/, manifest: 'manifest-subnet.zh_CN.webmanifest',
    },
};

for (const c of cases) {
    test(`subnet: ${c.what}`, async () => {
        const page = await opened(c.path, c.browser);
        try {
            assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
            const { about, closeBox, title, description, manifest, ...controls } = subnetTexts[c.lang];
            for (const [control, text] of Object.entries(controls)) assert.equal(await shown(page, control), text, control);
            assert.match(await page.$eval('[data-form="AboutBox"]', (el) => el.textContent), about);
            // One of the page's own words, around the windows.
            assert.equal(await page.$eval('[data-form="SubnetForm"] .close-box', (el) => el.ariaLabel), closeBox);
            // The page's title and description, and the manifest it links, in its language.
            assert.equal(await page.title(), title);
            assert.match(await page.$eval('meta[name="description"]', (el) => el.content), description);
            assert.equal(await page.$eval('link[rel="manifest"]', (el) => el.getAttribute('href')), manifest);
        } finally {
            await page.close();
        }
    });
}

// The slider's menus, the caption of its class, its help window's button and the page's title.
const sliderTexts = [
    { browser: 'de-DE,de', lang: 'de', menus: ['Datei', 'Hilfe'], classes: /^Netzklasse wählen/, close: /Schließen/, title: 'Subnetzrechner — mit Schiebereglern' },
    { browser: 'es-ES', lang: 'es', menus: ['Archivo', 'Ayuda'], classes: /^Clase de red/, close: /Cerrar/, title: 'Calculadora de subredes — con deslizadores' },
    { browser: 'pt-BR', lang: 'pt-BR', menus: ['Arquivo', 'Ajuda'], classes: /^Classe da rede/, close: /Fechar/, title: 'Calculadora de sub-redes — com controles deslizantes' },
    { browser: 'fr-FR', lang: 'fr', menus: ['Fichier', 'Aide'], classes: /^Classe de réseau/, close: /Fermer/, title: 'Calcul de sous-réseaux — à curseurs' },
    { browser: 'zh-CN', lang: 'zh-CN', menus: ['文件', '帮助'], classes: /^选择网络类别/, close: /关闭/, title: '子网计算器 — 滑块式' },
];
for (const l of sliderTexts) {
    test(`slider: the menus, the caption of the class, the help window and the title in ${l.lang}`, async () => {
        const page = await opened('slider.html', l.browser);
        try {
            assert.equal(await page.evaluate(() => document.documentElement.lang), l.lang);
            const menus = await page.$$eval('#desktop .menu-title', (els) => els.map((e) => e.textContent.trim()));
            assert.deepEqual(menus, l.menus);
            assert.match(await shown(page, 'ClassSelect'), l.classes);
            assert.match(await page.$eval('[data-form="BriefHelp"]', (el) => el.textContent), l.close);
            assert.equal(await page.title(), l.title);
        } finally {
            await page.close();
        }
    });
}

// As the screenshot scripts open a page in a language and choose its menus: lang= joined to an
// address that has a link, and the menu items found by their names, whatever their captions.
for (const l of [{ lang: 'de', help: /Schließen/ }, { lang: 'zh_CN', help: /关闭/ }]) {
    test(`slider in ${l.lang} from its address with a link: Help's items chosen by their names`, async () => {
        const page = await served.browser.newPage();
        try {
            const s = await SliderPage.open(page, pageAddress(served.server, 'slider.html#ip=130.1.2.3&class=16', l.lang));
            assert.equal(await page.evaluate(() => document.documentElement.lang), l.lang.replace('_', '-'));
            assert.equal(await s.text('oct1dec'), '130', 'the link applies with the language');
            await s.chooseNamed('Help1', 'SubnetCalculator1');
            assert.equal(await s.shown('BriefHelp'), true);
            assert.match(await page.$eval('[data-form="BriefHelp"]', (el) => el.textContent), l.help);
            await s.chooseNamed('Help1', 'About1');
            assert.equal(await s.shown('aboutform'), true);
        } finally {
            await page.close();
        }
    });
}

// On a phone the help's lines flow as one text, joined by a blank in German and by nothing in
// Chinese, which puts no blank between the pieces of a sentence.
for (const l of [{ lang: 'de', joint: '" "' }, { lang: 'zh_CN', joint: '""' }]) {
    test(`slider in ${l.lang} on a phone: the help's lines joined as the language writes`, async () => {
        const page = await served.browser.newPage();
        try {
            await emulatePhone(page, 390, 844);
            const s = await SliderPage.open(page, pageAddress(served.server, 'slider.html', l.lang));
            await s.chooseNamed('Help1', 'SubnetCalculator1');
            const joints = await page.$$eval('[data-form="BriefHelp"] .client > .label',
                (els) => [...new Set(els.map((el) => getComputedStyle(el, '::after').content))]);
            assert.deepEqual(joints, [l.joint]);
        } finally {
            await page.close();
        }
    });
}

// The characters of a catalogue's translations.
function catalogueCharacters(lang) {
    const po = readFileSync(fileURLToPath(new URL(`../../po/${lang}.po`, import.meta.url)), 'utf8');
    const texts = [...po.matchAll(/^msgstr "((?:[^"\\]|\\.)*)"/gm)].map((m) => JSON.parse(`"${m[1]}"`));
    return [...new Set([...texts.join('')])].join('');
}

// The faces that draw text in a page's sans face, bold and regular, and its monospaced one (the
// subnet list), as the browser reports them: family, whether the site brought it, glyphs drawn.
async function facesDrawing(page, text) {
    const cdp = await page.createCDPSession();
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const faces = {};
    for (const font of ['13px "Subnet Sans"', 'bold 13px "Subnet Sans"', '13px "Subnet Mono"']) {
        await page.evaluate((text, font) => {
            document.getElementById('probe')?.remove();
            const probe = document.body.appendChild(document.createElement('div'));
            Object.assign(probe, { id: 'probe', textContent: text });
            probe.style.font = font;
            return document.fonts.ready;
        }, text, font);
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#probe' });
        faces[font] = (await cdp.send('CSS.getPlatformFontsForNode', { nodeId })).fonts;
    }
    return faces;
}

for (const lang of ['de', 'es', 'pt_BR', 'fr', 'zh_CN']) {
    test(`every character of the ${lang} catalogue is drawn in a face the site brings`, async () => {
        const characters = catalogueCharacters(lang);
        const cjk = [...characters].filter((c) => c.codePointAt(0) >= 0x2e80);
        const requested = [];
        const page = await opened(`subnet.html?lang=${lang}`, 'en-US');
        try {
            for (const [font, used] of Object.entries(await facesDrawing(page, characters))) {
                for (const f of used) assert.ok(f.isCustomFont, `${font}: ${f.familyName} is the system's`);
                // The CJK face draws the Chinese characters, all of them, and nothing else.
                const sc = used.find((f) => f.familyName === 'Subnet Sans SC');
                assert.equal(sc?.glyphCount ?? 0, cjk.length, font);
            }
            // Only a Chinese page fetches the CJK face.
            page.on('request', (r) => requested.push(r.url()));
            await page.reload();
            await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 20000 });
            assert.ok(requested.some((u) => u.includes('SubnetSans-Regular')), 'the page\'s fonts were seen');
            assert.equal(requested.some((u) => u.includes('SubnetSansSC')), cjk.length > 0);
        } finally {
            await page.close();
        }
    });
}

// The index in each language, a static page of its own: its title, links that ask the programs
// for its language, each manifest's translated name, and the line that offers every language.
const indexes = [
    { path: 'index.html', lang: 'en', title: 'Subnet Calculators', subnet: 'subnet.html', other: ['index.de.html', 'Deutsch'] },
    { path: 'index.de.html', lang: 'de', title: 'Subnetzrechner', subnet: 'subnet.html?lang=de', other: ['index.html', 'English'] },
    { path: 'index.es.html', lang: 'es', title: 'Calculadoras de subredes', subnet: 'subnet.html?lang=es', other: ['index.fr.html', 'Français'] },
    { path: 'index.pt_BR.html', lang: 'pt-BR', title: 'Calculadoras de sub-redes', subnet: 'subnet.html?lang=pt_BR', other: ['index.zh_CN.html', '简体中文'] },
    { path: 'index.fr.html', lang: 'fr', title: 'Calcul de sous-réseaux', subnet: 'subnet.html?lang=fr', other: ['index.pt_BR.html', 'Português (Brasil)'] },
    { path: 'index.zh_CN.html', lang: 'zh-CN', title: '子网计算器', subnet: 'subnet.html?lang=zh_CN', other: ['index.es.html', 'Español'] },
];
for (const c of indexes) {
    test(`the index in ${c.lang}`, async () => {
        const page = await served.browser.newPage();
        try {
            await page.goto(served.server.url + c.path);
            assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
            assert.equal(await page.title(), c.title);
            const links = await page.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent.trim()]));
            assert.ok(links.some(([href]) => href === c.subnet), JSON.stringify(links));
            assert.ok(links.some(([href, text]) => href === c.other[0] && text === c.other[1]), JSON.stringify(links));
        } finally {
            await page.close();
        }
    });
}

// Each manifest names the app in its language and starts it, and its shortcuts, in that language.
const manifests = [
    { lang: 'de', tag: 'de', subnet: 'Subnetzrechner mit Registerkarten', slider: 'Subnetzrechner mit Schiebereglern' },
    { lang: 'es', tag: 'es', subnet: 'Calculadora de subredes con pestañas', slider: 'Calculadora de subredes con deslizadores' },
    { lang: 'pt_BR', tag: 'pt-BR', subnet: 'Calculadora de sub-redes com abas', slider: 'Calculadora de sub-redes com controles deslizantes' },
    { lang: 'fr', tag: 'fr', subnet: 'Calcul de sous-réseaux à onglets', slider: 'Calcul de sous-réseaux à curseurs' },
    { lang: 'zh_CN', tag: 'zh-CN', subnet: '选项卡式子网计算器', slider: '滑块式子网计算器' },
];
for (const m of manifests) {
    test(`each manifest in ${m.lang} names the app and starts it in that language`, async () => {
        for (const [program, name] of [['subnet', m.subnet], ['slider', m.slider]]) {
            const file = `manifest-${program}.${m.lang}.webmanifest`;
            const manifest = await (await fetch(served.server.url + file)).json();
            assert.equal(manifest.name, name, file);
            assert.equal(manifest.lang, m.tag, file);
            assert.ok(manifest.start_url.endsWith(`?lang=${m.lang}`), file);
            assert.ok(manifest.shortcuts.every((s) => s.url.includes(`?lang=${m.lang}#`)), file);
        }
    });
}
