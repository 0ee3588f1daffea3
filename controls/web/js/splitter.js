"use strict";
// A splitter: a bar in its colour with the split cursor.
(function () {
    const { kinds, div } = WebControls;

    kinds.splitter = {
        create() {
            return div("splitter");
        },
        show(desktop, el, s) {
            el.style.cursor = s.cursor;
        },
    };
})();
