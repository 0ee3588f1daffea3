"use strict";
// Starts a program in the page: its fonts first (labels that size themselves measure them),
// while the module loads; then the program. Once it has ended the page says so and offers to
// start it again, which makes a new instance of the program, as starting it anew would.
WebControls.fonts = ['13px "Subnet Sans"', 'bold 13px "Subnet Sans"', '13px "Subnet Mono"', '13px "Window Symbols"'];

WebControls.start = function (root, factory) {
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
            // one argument (read anew at each start).
            arguments: [location.hash],
            preRun: [
                (module) => {
                    desktop.module = module;
                    module.addRunDependency("fonts");
                    fontsLoaded.finally(() => module.removeRunDependency("fonts"));
                },
            ],
            onAbort: (what) => desktop.showError("The program stopped: " + what),
        });
    }

    function showEnded(desktop) {
        endedPanel = WebControls.div("ended");
        endedPanel.dataset.role = "ended";
        endedPanel.setAttribute("role", "status");
        const message = WebControls.div("ended-text");
        message.textContent = "The program has ended.";
        const again = document.createElement("button");
        again.textContent = "Start it again";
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
