"use strict";
// A string grid: a table in a scrolling box, its fixed rows as the heading, its columns as wide
// as the model says and every row as high. Read-only: the texts can be selected and copied.
// Only the cells whose texts changed are written. The box, which takes the focus, is the grid
// for a screen reader, named as the model names the control; its rows and cells are the
// table's, which is no table of its own.
(function () {
    const { kinds, div, attr } = WebControls;

    function resize(parent, count, make) {
        while (parent.children.length > count) parent.lastChild.remove();
        while (parent.children.length < count) parent.appendChild(make());
    }

    function fill(section, rows, first, count, cellTag, fixedCols) {
        resize(section, count, () => {
            const row = document.createElement("tr");
            row.setAttribute("role", "row");
            return row;
        });
        for (let r = 0; r < count; r++) {
            const row = section.children[r];
            const cells = rows[first + r];
            resize(row, cells.length, () => document.createElement(cellTag));
            for (let c = 0; c < cells.length; c++) {
                const cell = row.children[c];
                if (cell.textContent !== cells[c]) cell.textContent = cells[c];
                cell.classList.toggle("fixed", c < fixedCols);
                attr(cell, "role", cellTag === "th" ? "columnheader" : c < fixedCols ? "rowheader" : "gridcell");
            }
        }
    }

    kinds.grid = {
        create(desktop, id, name) {
            const el = div("grid");
            el.dataset.control = name;
            el.tabIndex = 0;
            el.setAttribute("role", "grid");
            el.setAttribute("aria-readonly", "true");
            const table = document.createElement("table");
            table.setAttribute("role", "presentation");
            const cols = document.createElement("colgroup");
            const head = document.createElement("thead");
            const body = document.createElement("tbody");
            table.append(cols, head, body);
            el.append(table);
            el.parts = { table, cols, head, body };
            return el;
        },
        show(desktop, el, s) {
            const { table, cols, head, body } = el.parts;
            resize(cols, s.widths.length, () => document.createElement("col"));
            s.widths.forEach((w, i) => {
                const width = Math.max(0, w) + "px";
                if (cols.children[i].style.width !== width) cols.children[i].style.width = width;
            });
            table.style.width = s.widths.reduce((sum, w) => sum + Math.max(0, w), 0) + "px";
            el.style.setProperty("--row-height", s.rowHeight + "px");
            const fixed = Math.min(Math.max(0, s.fixedRows), s.cells.length);
            fill(head, s.cells, 0, fixed, "th", s.fixedCols);
            fill(body, s.cells, fixed, s.cells.length - fixed, "td", s.fixedCols);
            attr(el, "aria-label", s.label || null);
            attr(el, "aria-rowcount", s.cells.length);
            attr(el, "aria-colcount", s.widths.length);
        },
    };
})();
