"use strict";
// A panel: its colour, its outer and inner bevels (rings of bevelWidth pixels, light at the
// top and left when raised, dark when lowered) and its controls, placed from its top left
// corner as the bevels do not move them.
(function () {
    const { kinds, div, text } = WebControls;

    function bevel(ring, cut, width, inset) {
        ring.style.display = cut === "none" ? "none" : "";
        ring.style.inset = inset + "px";
        ring.style.borderWidth = width + "px";
        ring.className = "bevel " + cut;
    }

    kinds.panel = {
        create() {
            const el = div("panel");
            const outer = div("bevel");
            const inner = div("bevel");
            const caption = div("panel-caption");
            el.append(outer, inner, caption);
            el.parts = { outer, inner, caption };
            return el;
        },
        show(desktop, el, s) {
            const p = el.parts;
            const width = Math.max(0, s.bevelWidth);
            bevel(p.outer, s.outer, width, 0);
            bevel(p.inner, s.inner, width, s.outer === "none" ? 0 : width);
            text(p.caption, s.caption);
        },
    };
})();
