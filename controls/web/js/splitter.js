"use strict";
// A splitter: a bar in its colour with the split cursor.
(function () {
    const { kinds, div } = WebControls;

    kinds.splitter = {
        create(desktop, id, name) {
            const el = div("splitter");
            el.dataset.control = name;
            return el;
        },
        show(desktop, el, s) {
            el.style.cursor = s.cursor;
        },
    };
})();
