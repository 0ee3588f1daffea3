#!/usr/bin/env python3
"""The site's own texts in every language, from the same compiled catalogues the programs read.

A static site has one file per language where the programs' pages have one for all: the index
becomes index.LANG.html and each manifest manifest-NAME.LANG.webmanifest, their links asking the
programs for the same language (lang=); every index then lists the languages, each by its own
name. The texts are marked below for xgettext (context "Site"), so they are in the template and
the catalogues' check keeps them translated; a text the files no longer hold fails the build
rather than staying English unseen.

  translate-site.py STAGE INDEX_TEMPLATE MANIFEST... -- LANG=CATALOGUE.mo...
"""
import gettext
import html
import json
import pathlib
import sys


def index_texts(pgettext):
    """The index's texts, longest first where one holds another."""
    return [
        pgettext("Site", "Two calculators for learning and checking classful IPv4 subnetting in the browser, with nothing to install: a tabbed one and one with sliders."),
        pgettext("Site", "Two small calculators for learning and checking classful IPv4 subnetting, running in the browser with nothing to install."),
        pgettext("Site", "Set a network address and a number of subnet bits: the class, the counts of subnets and hosts, the subnet mask, the split of a host address, and every address of one subnet."),
        pgettext("Site", "an exercise set in the calculator, its results left for you to fill in and checked field by field."),
        pgettext("Site", "The same subject with scroll bars for the octets and the borrowed bits."),
        pgettext("Site", "a task in words, set with the sliders and checked part by part."),
        pgettext("Site", "The pages use subsets of the Liberation fonts and, for Chinese, of Noto Sans CJK SC under the SIL Open Font License, and two signs of DejaVu Sans"),
        pgettext("Site", "Practice with the Tabbed Subnet Calculator"),
        pgettext("Site", "Practice with the Slider Subnet Calculator"),
        pgettext("Site", "Tabbed Subnet Calculator"),
        pgettext("Site", "Slider Subnet Calculator"),
        pgettext("Site", "Subnet Calculators"),
        pgettext("Site", "Practice"),
        pgettext("Site", "licences"),
    ]


def manifest_texts(pgettext):
    """The manifests' names, short names and descriptions, the shortcuts' too."""
    return [
        pgettext("Site", "Tabbed Subnet Calculator"),
        pgettext("Site", "Slider Subnet Calculator"),
        pgettext("Site", "Subnet"),
        pgettext("Site", "Subnet Slider"),
        pgettext("Site", "Learn classful IPv4 subnetting: class, subnet mask, counts and the addresses of a subnet"),
        pgettext("Site", "Learn classful IPv4 subnetting with sliders for the octets and the borrowed bits"),
        pgettext("Site", "Practice with the Tabbed Subnet Calculator"),
        pgettext("Site", "Practice with the Slider Subnet Calculator"),
        pgettext("Site", "Practice"),
        pgettext("Site", "A fresh series of exercises, the easiest first"),
        pgettext("Site", "A fresh series of tasks, the easiest first"),
    ]


def english(context, text):
    return text


def language_name(catalogue):
    # TRANSLATORS: the name of the catalogue's language, in that language, as the site's index
    # lists it ("Deutsch").
    return catalogue.pgettext("Site", "English")


def tag(lang):
    """A catalogue's language as the page and the manifest name it: pt_BR is pt-BR."""
    return lang.replace("_", "-")


def languages_list(names, shown):
    """The index's line of languages, the one shown not a link."""
    items = []
    for lang, name in names:
        page = "index.html" if lang == "en" else f"index.{lang}.html"
        if lang == shown:
            items.append(f'<span lang="{tag(lang)}">{html.escape(name)}</span>')
        else:
            items.append(f'<a href="{page}" hreflang="{tag(lang)}" lang="{tag(lang)}">{html.escape(name)}</a>')
    return '<p class="languages">' + " · ".join(items) + "</p>"


def translate_index(template, lang, texts, names):
    page = template
    if lang != "en":
        for text, translation in texts:
            escaped = html.escape(text, quote=False)
            if escaped not in page:
                sys.exit(f"translate-site.py: the index no longer holds “{text}”")
            page = page.replace(escaped, html.escape(translation, quote=False))
        page = page.replace('<html lang="en">', f'<html lang="{tag(lang)}">')
        for program in ("subnet", "slider"):
            page = page.replace(f'href="{program}.html"', f'href="{program}.html?lang={lang}"')
            page = page.replace(f'href="{program}.html#', f'href="{program}.html?lang={lang}#')
    marker = "<!-- languages -->"
    if marker not in page:
        sys.exit("translate-site.py: the index has no place for its languages")
    return page.replace(marker, languages_list(names, lang))


def translate_manifest(manifest, lang, table):
    def translated(value):
        if value not in table:
            sys.exit(f"translate-site.py: a manifest's text is not marked: “{value}”")
        return table[value]

    result = dict(manifest, lang=tag(lang))
    for key in ("name", "short_name", "description"):
        result[key] = translated(manifest[key])
    result["start_url"] = f"{manifest['start_url']}?lang={lang}"
    result["shortcuts"] = []
    for shortcut in manifest.get("shortcuts", []):
        page, _, fragment = shortcut["url"].partition("#")
        result["shortcuts"].append(dict(shortcut, name=translated(shortcut["name"]),
                                        short_name=translated(shortcut["short_name"]),
                                        description=translated(shortcut["description"]),
                                        url=f"{page}?lang={lang}" + (f"#{fragment}" if fragment else "")))
    return result


def main(argv):
    split = argv.index("--")
    stage = pathlib.Path(argv[0])
    index_template = pathlib.Path(argv[1]).read_text(encoding="utf-8")
    manifests = [pathlib.Path(p) for p in argv[2:split]]
    catalogues = {}
    for given in argv[split + 1:]:
        lang, _, path = given.partition("=")
        with open(path, "rb") as f:
            catalogues[lang] = gettext.GNUTranslations(f)
    names = [("en", "English")] + [(lang, language_name(c)) for lang, c in catalogues.items()]
    (stage / "index.html").write_text(translate_index(index_template, "en", [], names), encoding="utf-8")
    for lang, catalogue in catalogues.items():
        texts = list(zip(index_texts(english), index_texts(catalogue.pgettext)))
        (stage / f"index.{lang}.html").write_text(translate_index(index_template, lang, texts, names), encoding="utf-8")
        table = dict(zip(manifest_texts(english), manifest_texts(catalogue.pgettext)))
        for manifest in manifests:
            data = json.loads(manifest.read_text(encoding="utf-8"))
            out = stage / manifest.name.replace(".webmanifest", f".{lang}.webmanifest")
            out.write_text(json.dumps(translate_manifest(data, lang, table), ensure_ascii=False, indent=2) + "\n",
                           encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
