// A string grid as a table in a scrolling box: the fixed rows are its heading, every cell its
// text. The user reads, selects and copies; the cells a program opens take typing, the cell
// being edited showing the grid's editor (its text and selection, as a field's).

#include "WebView.h"

#include <algorithm>

#include "WebColor.h"
#include "WebTextInput.h"
#include "controls/SpinEdit.h"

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
    // The marked cells, as [row, column, open, colour or null, hint].
    std::string marks = "[";
    for (const auto& [cell, mark] : grid.Marks()) {
        if (marks.size() > 1) marks += ',';
        marks += "[" + std::to_string(cell.first) + "," + std::to_string(cell.second) + "," +
                 (mark.editable ? "true" : "false") + ",";
        if (mark.color) AppendJsonString(marks, CssColor(*mark.color));
        else marks += "null";
        marks += ',';
        AppendJsonString(marks, mark.hint);
        marks += ']';
    }
    marks += ']';
    state.AddJson("marks", marks).Add("open", grid.HasEditableCells()).Add("editing", grid.Editing());
    state.AddJson("current", grid.Row() < 0 ? std::string("null")
                                            : "[" + std::to_string(grid.Row()) + "," + std::to_string(grid.Col()) + "]");
    AddTextState(state, grid.Editor());
}

void Input(TStringGrid& grid, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application) {
    if (verb == TWebVerb::Cell) {
        const auto col = ParseInt32(a), row = ParseInt32(b);
        if (!col || !row || *col < 0 || *row < 0 || *col >= grid.ColCount() || *row >= grid.RowCount()) return;
        application.Dispatch([&] { grid.CellPress(*col, *row); });
    } else if (TCustomEdit* editor = grid.TextEditor()) {
        TextInput(application, *editor, verb, a, b);
    }
}

}  // namespace controls::web
