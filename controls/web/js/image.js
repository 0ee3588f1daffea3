"use strict";
// An image: the model's picture as SVG, decorative for assistive technology unless named.
(function () {
    const { kinds, div, attr, svg } = WebControls;

    kinds.image = {
        create() {
            return div("image");
        },
        show(desktop, el, s) {
            el.style.backgroundColor = "transparent";
            svg(el, s.svg);
            attr(el, "role", s.label ? "img" : null);
            attr(el, "aria-label", s.label || null);
            attr(el, "aria-hidden", s.label ? null : "true");
        },
    };
})();
