// Writes a script or style sheet of the site without its comments and indentation: the sources
// explain themselves at length, and the comments were most of what a first visit downloaded of
// them. Usage: node minify.mjs INPUT OUTPUT (.js or .css, by the input's name).
//
// A script keeps every token as written and every line where it was: function names, "use
// strict" and the automatic semicolons stay, and a position the browser reports (a stack, a
// trace) is still at the line it was at. The output is parsed again and must give the same
// tokens on the same lines, or nothing is written.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian's acorn (node-acorn, which emscripten's optimiser runs on too), in Node's global folder.
const globalFolder = (process.env.NODE_PATH || '/usr/share/nodejs').split(':')[0];
const acorn = createRequire(import.meta.url)(join(globalFolder, 'acorn'));

const LINE_BREAK = /\r\n?|[\n\u2028\u2029]/g;
const lineBreaks = (text) => (text.match(LINE_BREAK) ?? []).length;
const WORD = /[\w$\\\u0080-\uffff]/;

// The tokens of a script, each with its text and the line breaks before it (comments included).
function tokens(source) {
    const list = [];
    acorn.parse(source, {
        ecmaVersion: 'latest',
        sourceType: 'script',
        onToken: (t) => list.push(t),
    });
    let end = 0;
    return list.map((t) => {
        const token = {
            type: t.type.label,
            text: source.slice(t.start, t.end),
            breaks: lineBreaks(source.slice(end, t.start)),
            spaced: t.start > end,
        };
        end = t.end;
        return token;
    });
}

// Whether two tokens written side by side would read as other tokens, or as a comment.
function joins(a, b) {
    const last = a.text.at(-1), first = b.text[0];
    if (WORD.test(last) && WORD.test(first)) return true;
    if (a.type === 'num' && first === '.') return true;
    if (a.type === 'regexp' && WORD.test(first)) return true;
    if (last === '.' && /\d/.test(first)) return true;
    if ((last === '+' || last === '-') && first === last) return true;
    if (last === '/' && (first === '/' || first === '*')) return true;
    return (last === '<' && first === '!') || (last === '-' && first === '>');
}

export function minifyScript(source) {
    const list = tokens(source);
    let out = '';
    list.forEach((t, i) => {
        if (t.breaks > 0) out += '\n'.repeat(t.breaks);
        else if (t.spaced && i > 0 && joins(list[i - 1], t)) out += ' ';
        out += t.text;
    });
    const again = tokens(out);
    const same = again.length === list.length &&
        again.every((t, i) => t.type === list[i].type && t.text === list[i].text && t.breaks === list[i].breaks);
    if (!same) throw new Error('the minified script does not read as the source does');
    return out;
}

// A style sheet: comments out, white space to one space, and none beside the characters that end
// or separate rules, declarations and selectors, nor a last semicolon before a closing brace.
// Strings and escapes are kept as written.
export function minifyStyles(source) {
    let out = '';
    let space = false;
    const put = (text) => {
        if (space && out && !/[{};,:>]$/.test(out) && !/^[{};,>]/.test(text)) out += ' ';
        if (text === '}' && out.endsWith(';')) out = out.slice(0, -1);
        space = false;
        out += text;
    };
    for (let i = 0; i < source.length;) {
        const c = source[i];
        let end = i + 1;
        if (c === '/' && source[i + 1] === '*') {
            end = source.indexOf('*/', i + 2) + 2;
            if (end < 2) throw new Error('a comment of the style sheet is not closed');
            space = true;
        } else if (/\s/.test(c)) {
            space = true;
        } else {
            if (c === '"' || c === "'") {
                while (end < source.length && source[end] !== c) end += source[end] === '\\' ? 2 : 1;
                if (end >= source.length) throw new Error('a string of the style sheet is not closed');
                end++;
            } else if (c === '\\') {
                end = i + 2;
            }
            put(source.slice(i, end));
        }
        i = end;
    }
    return out + '\n';
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [input, output] = process.argv.slice(2);
    if (!input || !output) {
        console.error('usage: node minify.mjs INPUT OUTPUT');
        process.exit(2);
    }
    const source = readFileSync(input, 'utf8');
    writeFileSync(output, input.endsWith('.css') ? minifyStyles(source) : minifyScript(source));
}
