"use strict";
// A string grid: a table in a scrolling box, its fixed rows as the heading, its columns as wide
// as the model says and every row as high. Read-only: the texts can be selected and copied.
// Only the cells whose texts changed are written. The box, which takes the focus, is the grid
// for a screen reader, named as the model names the control; its rows and cells are the
// table's, which is no table of its own.
(function () {
    const { kinds, make, div, resize, attr } = WebControls;

    function fill(section, rows, first, count, cellTag, fixedCols) {
        resize(section, count, () => make("tr", "", { role: "row" }));
        for (let r = 0; r < count; r++) {
            const row = section.children[r];
            const cells = rows[first + r];
            resize(row, cells.length, () => make(cellTag));
            for (let c = 0; c < cells.length; c++) {
                const cell = row.children[c];
                if (cell.textContent !== cells[c]) cell.textContent = cells[c];
                cell.classList.toggle("fixed", c < fixedCols);
                attr(cell, "role", cellTag === "th" ? "columnheader" : c < fixedCols ? "rowheader" : "gridcell");
            }
        }
    }

    kinds.grid = {
        create() {
            const el = div("grid", { tabindex: 0, role: "grid", "aria-readonly": "true" });
            const table = make("table", "", { role: "presentation" });
            const cols = make("colgroup");
            const head = make("thead");
            const body = make("tbody");
            table.append(cols, head, body);
            el.append(table);
            el.parts = { table, cols, head, body };
            return el;
        },
        show(desktop, el, s) {
            const { table, cols, head, body } = el.parts;
            resize(cols, s.widths.length, () => make("col"));
            s.widths.forEach((w, i) => {
                if (cols.children[i].style.width !== w + "px") cols.children[i].style.width = w + "px";
            });
            table.style.width = s.tableWidth + "px";
            el.style.setProperty("--row-height", s.rowHeight + "px");
            fill(head, s.cells, 0, s.headingRows, "th", s.fixedCols);
            fill(body, s.cells, s.headingRows, s.cells.length - s.headingRows, "td", s.fixedCols);
            attr(el, "aria-label", s.label || null);
            attr(el, "aria-rowcount", s.cells.length);
            attr(el, "aria-colcount", s.widths.length);
        },
    };
})();
