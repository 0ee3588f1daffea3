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
        const fontsLoaded = Promise.all(WebControls.fonts.map((f) => document.fonts.load(f)));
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
                },
            ],
            onAbort: (what) => desktop.showError("The program stopped: " + what),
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
                .catch((error) => desktop.showError("The program stopped: " + error));
            return {};
        };
    }

    function showEnded(desktop) {
        endedPanel = WebControls.div("ended", { "data-role": "ended", role: "status" });
        const message = WebControls.div("ended-text", {}, "The program has ended.");
        const again = WebControls.make("button", "", {}, "Start it again");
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
