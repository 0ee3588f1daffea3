"use strict";
// Starts a program in the page: its fonts first (labels that size themselves measure them),
// while the module loads; then the program. The page may hand over the program's code already
// compiling (code, a promise of its WebAssembly.Module), which it starts as its first act so that
// compiling overlaps the download of everything else; each start instantiates that code anew.
// The phases of a start are marked on the page's timeline (performance.mark) for whoever times
// them: "module instantiated" and "fonts loaded" (the program runs once both are), then the
// desktop's "program ready". Once it has ended the page says so and offers to
// start it again, which makes a new instance of the program, as starting it anew would; the
// address has kept the link of the window as it was left (link.js), which the new one applies.
WebControls.fonts = ['13px "Subnet Sans"', 'bold 13px "Subnet Sans"', '13px "Subnet Mono"', '13px "Window Symbols"'];

// The language the page is shown in: the address's lang= first, then the browser's languages, each
// tried whole ("de-AT") and then by its language alone ("de"); English, the design's own, where
// one of them is English before any other has a catalogue, or none has. Nothing for English.
WebControls.chooseLanguage = function (search, browserLanguages) {
    const asked = new URLSearchParams(search).get("lang");
    for (const tag of [...(asked ? [asked] : []), ...(browserLanguages || [])]) {
        const parts = tag.split(/[.@]/)[0].split(/[-_]/);
        const primary = parts[0].toLowerCase();
        if (primary === "en") return "";
        const region = parts.slice(1).find((p) => p.length === 2);
        const name = region ? primary + "_" + region.toUpperCase() : primary;
        // Chinese in simplified script is zh_CN's wherever it is asked for (zh, zh-Hans, zh-SG);
        // traditional (zh-Hant, zh-TW, zh-HK, zh-MO) is not.
        const traditional = primary === "zh" && parts.some((p) => /^(hant|tw|hk|mo)$/i.test(p));
        const simplified = primary === "zh" && !traditional ? ["zh_CN"] : [];
        // Portuguese from Portugal reads the Brazilian catalogue better than English.
        const portuguese = primary === "pt" ? ["pt_BR"] : [];
        for (const candidate of [name, primary, ...simplified, ...portuguese])
            if (Object.hasOwn(WebControls.catalogues, candidate)) return candidate;
    }
    return "";
};

// The manifest in the language the page shows (the site has one per catalogue), so that the
// program installs under its translated name. The page links it here, once, as its head is read:
// a browser that had fetched the English one and saw the link change could keep the English.
WebControls.linkManifest = function (english) {
    const language = WebControls.chooseLanguage(location.search, navigator.languages);
    const link = document.head.appendChild(document.createElement("link"));
    link.rel = "manifest";
    link.setAttribute("href", language ? english.replace(/\.webmanifest$/, `.${language}.webmanifest`) : english);
};

WebControls.start = function (root, factory, code) {
    const html = document.documentElement;
    let endedPanel = null;

    function launch() {
        delete html.dataset.ready;
        delete html.dataset.ended;
        if (endedPanel) endedPanel.remove();
        endedPanel = null;
        const desktop = new WebControls.Desktop(root);
        desktop.onEnded = () => showEnded(desktop);
        // The catalogue is fetched while the module loads; the program reads it as it starts and
        // says which language it shows (<html lang>). One that does not come leaves English.
        const language = WebControls.chooseLanguage(location.search, navigator.languages);
        // The CJK face covers only the Chinese texts' characters and comes only when asked for
        // one of them; the program measures its labels in it, so it must be there first.
        const faces = language.startsWith("zh") ? [...WebControls.fonts, ['13px "Subnet Sans"', "\u5b50"]] : WebControls.fonts;
        const fontsLoaded = Promise.all(faces.map((f) => document.fonts.load(...[f].flat())));
        const catalogueLoaded = language
            ? fetch(WebControls.catalogues[language]).then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null)
            : Promise.resolve(null);
        factory({
            ui: desktop,
            // The address's fragment, a link to the window as it was shown, is the program's
            // one argument (read anew at each start, so a start again resumes).
            arguments: [location.hash],
            preRun: [
                (module) => {
                    desktop.module = module;
                    module.addRunDependency("fonts");
                    fontsLoaded.finally(() => {
                        performance.mark("fonts loaded");
                        module.removeRunDependency("fonts");
                    });
                    module.addRunDependency("catalogue");
                    catalogueLoaded.then((bytes) => {
                        desktop.language = bytes ? language : "";
                        desktop.catalogue = bytes ? new Uint8Array(bytes) : null;
                        module.removeRunDependency("catalogue");
                    });
                },
            ],
            onAbort: (what) => desktop.showError(desktop.text("The program stopped: ") + what),
            ...(code && { instantiateWasm: instantiateFrom(code, desktop) }),
        });
    }

    // The module's hook for making its instance itself: it hands the instance back when ready.
    function instantiateFrom(code, desktop) {
        return (imports, receive) => {
            code.then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => {
                performance.mark("module instantiated");
                receive(instance, compiled);
            }))
                .catch((error) => desktop.showError(desktop.text("The program stopped: ") + error));
            return {};
        };
    }

    function showEnded(desktop) {
        endedPanel = WebControls.div("ended", { "data-role": "ended", role: "status" });
        const message = WebControls.div("ended-text", {}, desktop.text("The program has ended."));
        const again = WebControls.make("button", "", {}, desktop.text("Start it again"));
        again.addEventListener("click", () => {
            desktop.destroy();
            launch();
        });
        endedPanel.append(message, again);
        root.after(endedPanel);
        again.focus();
    }

    launch();
};
