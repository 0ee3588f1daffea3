// A string grid as a table in a scrolling box: the fixed rows are its heading, every cell its
// text. The user reads, selects and copies; nothing in it is editable.

#include "WebView.h"

#include <algorithm>

namespace controls::web {

const char* PageKind(const TStringGrid&) { return "grid"; }

void AddState(const TStringGrid& grid, TJson& state) {
    const int cols = std::max(grid.ColCount(), 0), rows = std::max(grid.RowCount(), 0);
    std::vector<int> widths;
    for (int c = 0; c < cols; ++c) widths.push_back(grid.ShownColWidth(c));
    // Row by row, as one array of arrays.
    std::string cells = "[";
    for (int r = 0; r < rows; ++r) {
        if (r) cells += ',';
        cells += '[';
        for (int c = 0; c < cols; ++c) {
            if (c) cells += ',';
            AppendJsonString(cells, grid.Cells(c, r));
        }
        cells += ']';
    }
    cells += ']';
    state.Add("widths", widths)
        .Add("tableWidth", grid.ShownWidth())
        .Add("rowHeight", grid.DefaultRowHeight())
        .Add("headingRows", grid.HeadingRows())
        .Add("fixedCols", grid.FixedCols())
        .AddJson("cells", cells);
}

}  // namespace controls::web
