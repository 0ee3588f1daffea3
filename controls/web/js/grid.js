"use strict";
// A string grid: a table in a scrolling box, its fixed rows as the heading, its columns as wide
// as the model says and every row as high. Its texts can be selected and copied; only the
// cells whose texts changed are written. The box, which takes the focus, is the grid for a
// screen reader, named as the model names the control; its rows and cells are the table's,
// which is no table of its own. Cells the model opens take typing: a press on one is the
// model's, and the cell it edits holds a text field showing the model's editor (textinput.js),
// which the keys reach as every control's do. A cell's mark shows as its colour and its title.
(function () {
    const { kinds, make, div, resize, attr, Verb, showField, guardTextInput } = WebControls;

    function fill(section, rows, first, count, cellTag, fixedCols, editing) {
        resize(section, count, () => make("tr", "", { role: "row" }));
        for (let r = 0; r < count; r++) {
            const row = section.children[r];
            const cells = rows[first + r];
            resize(row, cells.length, () => make(cellTag));
            for (let c = 0; c < cells.length; c++) {
                const cell = row.children[c];
                const edited = editing && editing[0] === first + r && editing[1] === c;
                if (!edited && cell.textContent !== cells[c]) cell.textContent = cells[c];
                cell.classList.toggle("fixed", c < fixedCols);
                attr(cell, "role", cellTag === "th" ? "columnheader" : c < fixedCols ? "rowheader" : "gridcell");
            }
        }
    }

    function cellAt(el, s, [row, col]) {
        const { head, body } = el.parts;
        const tr = row < s.headingRows ? head.children[row] : body.children[row - s.headingRows];
        return tr ? tr.children[col] : null;
    }

    kinds.grid = {
        create(desktop, id) {
            const el = div("grid", { tabindex: 0, role: "grid", "aria-readonly": "true" });
            const table = make("table", "", { role: "presentation" });
            const cols = make("colgroup");
            const head = make("thead");
            const body = make("tbody");
            const editor = make("input", "cell-editor", { type: "text", id: "control-" + id + "-cell" });
            guardTextInput(desktop, el, editor);
            table.append(cols, head, body);
            el.append(table);
            el.parts = { table, cols, head, body, editor, marked: [] };
            // A press of the mouse or a finger's tap on a cell, while the grid has open cells.
            table.addEventListener("click", (e) => {
                const s = el.webState;
                const cell = e.target.closest ? e.target.closest("td, th") : null;
                if (!s || !s.open || !cell || e.target === editor) return;
                const tr = cell.parentElement;
                const row = Array.prototype.indexOf.call(tr.parentElement.children, tr) + (tr.parentElement === body ? s.headingRows : 0);
                desktop.input(el.webId, Verb.Cell, String(Array.prototype.indexOf.call(tr.children, cell)), String(row));
            });
            return el;
        },
        show(desktop, el, s) {
            const { table, cols, head, body, editor } = el.parts;
            const editing = s.editing && s.current ? s.current : null;
            // The editor leaves a cell no longer edited, the focus staying with the grid.
            const host = editor.parentElement;
            if (host && (!editing || cellAt(el, s, editing) !== host)) {
                const focused = document.activeElement === editor;
                editor.remove();
                host.textContent = "";
                if (focused) el.focus({ preventScroll: true });
            }
            resize(cols, s.widths.length, () => make("col"));
            s.widths.forEach((w, i) => {
                if (cols.children[i].style.width !== w + "px") cols.children[i].style.width = w + "px";
            });
            table.style.width = s.tableWidth + "px";
            el.style.setProperty("--row-height", s.rowHeight + "px");
            fill(head, s.cells, 0, s.headingRows, "th", s.fixedCols, editing);
            fill(body, s.cells, s.headingRows, s.cells.length - s.headingRows, "td", s.fixedCols, editing);
            // Marks as the model holds them now; cells marked before and no longer go plain.
            for (const cell of el.parts.marked) {
                cell.style.backgroundColor = "";
                cell.classList.remove("open", "current");
                attr(cell, "title", null);
                attr(cell, "aria-readonly", null);
                attr(cell, "aria-selected", null);
            }
            el.parts.marked = [];
            for (const [row, col, open, color, hint] of s.marks) {
                const cell = cellAt(el, s, [row, col]);
                if (!cell) continue;
                if (color) cell.style.backgroundColor = color;
                cell.classList.toggle("open", open);
                attr(cell, "title", hint || null);
                attr(cell, "aria-readonly", open ? "false" : null);
                el.parts.marked.push(cell);
            }
            const current = s.current ? cellAt(el, s, s.current) : null;
            if (current) {
                current.classList.add("current");
                attr(current, "aria-selected", "true");
                if (!el.parts.marked.includes(current)) el.parts.marked.push(current);
                if (el.parts.shownCurrent !== current) current.scrollIntoView({ block: "nearest", inline: "nearest" });
            }
            el.parts.shownCurrent = current;
            if (editing) {
                const cell = cellAt(el, s, editing);
                if (cell && editor.parentElement !== cell) {
                    const focused = el.contains(document.activeElement);
                    cell.textContent = "";
                    cell.append(editor);
                    if (focused) editor.focus({ preventScroll: true });
                }
                attr(editor, "aria-label", s.label ? s.label : null);
                showField(editor, s);
            }
            attr(el, "aria-readonly", s.open ? null : "true");
            attr(el, "aria-label", s.label || null);
            attr(el, "aria-rowcount", s.cells.length);
            attr(el, "aria-colcount", s.widths.length);
        },
    };
})();
