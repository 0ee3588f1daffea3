/*
 * Writes the whole grid, sizes and cell texts, as state for the page. The cells are built by hand
 * as nested JSON, since TJson adds only flat arrays itself.
 */
#include "WebStringGrid.h"

#include <algorithm>

namespace controls::web {

WebStringGrid::WebStringGrid(TStringGrid& grid, TApplication& application, int parentId)
    : WebControl(grid, application, "grid", parentId), grid_(grid) {}

void WebStringGrid::AddState(TJson& state) const {
    // A negative count becomes 0, so the loops are skipped; no rows gives "[]", and rows without
    // columns give "[[],[]]" for two.
    const int cols = std::max(grid_.ColCount(), 0), rows = std::max(grid_.RowCount(), 0);
    std::vector<int> widths;
    for (int c = 0; c < cols; ++c) widths.push_back(grid_.ColWidths(c));
    // Row by row, as one array of arrays.
    std::string cells = "[";
    for (int r = 0; r < rows; ++r) {
        if (r) cells += ',';
        cells += '[';
        for (int c = 0; c < cols; ++c) {
            if (c) cells += ',';
            // Cells takes the column first, though the output runs by row.
            AppendJsonString(cells, grid_.Cells(c, r));
        }
        cells += ']';
    }
    cells += ']';
    state.Add("widths", widths)
        .Add("rowHeight", grid_.DefaultRowHeight())
        .Add("fixedRows", grid_.FixedRows())
        .Add("fixedCols", grid_.FixedCols())
        .AddJson("cells", cells);
}

}  // namespace controls::web
