// The site's minified scripts and style sheets: a script keeps its tokens, its automatic
// semicolons and its lines; a style sheet gives the browser the same rules as its source.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { launch } from './lib/browser.mjs';
import { minifyScript, minifyStyles } from '../../web/minify.mjs';

const scripts = [
    ['"use strict";\n// why\nfunction f(a, b) {\n    return a + +b;\n}\n', '"use strict";\n\nfunction f(a,b){\nreturn a+ +b;\n}\n'],
    ['x = a - -1 + 1 .toFixed() + c++ + ++d;\n', 'x=a- -1+1 .toFixed()+c++ + ++d;\n'],
    ['ok = /a\\/\\/b/ instanceof RegExp && a < !b && c / /d/.source;\n', 'ok=/a\\/\\/b/ instanceof RegExp&&a< !b&&c/ /d/.source;\n'],
    // A line break, also one inside a comment, ends a statement that has no semicolon.
    ['let a = b\n++c\na = 1 /* two\nlines */ b = 2\n', 'let a=b\n++c\na=1\nb=2\n'],
    ['t = `x  ${ y }  z` + "  /* kept */  ";\n', 't=`x  ${y}  z`+"  /* kept */  ";\n'],
    ['for (const k of ks) if (k in o) delete o[k], void 0\n', 'for(const k of ks)if(k in o)delete o[k],void 0\n'],
];

test('a script keeps every token and every line break, and loses comments and indentation', () => {
    for (const [source, expected] of scripts) assert.equal(minifyScript(source), expected, source);
});

test('a script that does not parse is refused', () => {
    for (const source of ['f(\n', 'a = "open\n', 'x = /unclosed\n']) assert.throws(() => minifyScript(source), source);
});

const sheets = [
    ['a :hover , b > c { color: red ; }\n', 'a :hover,b>c{color:red}\n'],
    ['.x {\n    width: calc(100% - 2px); /* c */\n    content: "a  /* b */  c";\n}\n', '.x{width:calc(100% - 2px);content:"a  /* b */  c"}\n'],
    ['.a\\ b { margin: 0/* none */1px !important }\n', '.a\\ b{margin:0 1px !important}\n'],
    ['@media (max-width: 600px) {\n  [data-x="a b"] .y { top: 0 }\n}\n', '@media (max-width:600px){[data-x="a b"] .y{top:0}}\n'],
];

test('a style sheet loses comments and the white space nothing needs', () => {
    for (const [source, expected] of sheets) assert.equal(minifyStyles(source), expected, source);
    for (const source of ['a { b: c } /* open', 'a { content: "open }']) assert.throws(() => minifyStyles(source), source);
});

let browser;
before(async () => {
    browser = await launch();
});
after(async () => browser?.close());

// The rules the browser reads from a style sheet, as it writes them back.
const rules = (page, text) =>
    page.evaluate((t) => {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(t);
        return [...sheet.cssRules].map((r) => r.cssText);
    }, text);

test('every style sheet of the site gives the browser the same rules minified', async () => {
    const page = await browser.newPage();
    const folders = ['../../controls/web/css/', '../../web/'].map((f) => new URL(f, import.meta.url));
    const files = folders.flatMap((folder) =>
        readdirSync(folder).filter((name) => name.endsWith('.css')).map((name) => new URL(name, folder)));
    for (const file of [...files, ...sheets.map(([source]) => source)]) {
        const source = typeof file === 'string' ? file : readFileSync(file, 'utf8');
        const expected = await rules(page, source);
        assert.ok(expected.length > 0, `${file} has rules`);
        assert.deepEqual(await rules(page, minifyStyles(source)), expected, String(file));
    }
    await page.close();
});
