#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/StringGrid.h"

using controls::ParseKeyStroke;
using controls::TKey;
using controls::TKeyResult;
using controls::TKeyStroke;
using controls::TStringGrid;

namespace {

// A grid of 4 by 4 whose cells say where they are ("r1c3"), with four cells open to typing:
// column 1 of rows 1 and 2, column 3 of rows 1 and 3.
struct Grid {
    TStringGrid grid{"Grid"};
    Grid() {
        grid.SetColCount(4);
        grid.SetRowCount(4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) grid.SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
        for (const auto& [c, r] : {std::pair{1, 1}, {1, 2}, {3, 1}, {3, 3}}) grid.SetCellEditable(c, r, true);
    }

    // Steps as the bindings hand them over: a key stroke by name, "type X" typed as a key that
    // types it, "paste X" into the editor the grid offers, "press C,R" the pointer on a cell.
    TKeyResult Play(const std::vector<std::string>& steps) {
        TKeyResult last = TKeyResult::krIgnored;
        for (const std::string& step : steps) {
            if (step.starts_with("type ")) {
                last = grid.KeyStroke(TKeyStroke{}, step.substr(5));
            } else if (step.starts_with("paste ")) {
                if (auto* editor = grid.TextEditor()) editor->Paste(step.substr(6));
            } else if (step.starts_with("press ")) {
                grid.CellPress(std::stoi(step.substr(6)), std::stoi(step.substr(step.find(',') + 1)));
            } else {
                const auto stroke = ParseKeyStroke(step);
                if (!stroke) throw std::invalid_argument("no key " + step);
                last = grid.KeyStroke(*stroke, "");
            }
        }
        return last;
    }
};

TEST(GridEdit, OpenCellsTakeTypingByTheRulesOfAnEdit) {
    const struct {
        std::vector<std::string> steps;
        int col, row;         // the current cell after them
        std::string text;     // its text
        bool editing;
    } cases[] = {
        {{}, 1, 1, "r1c1", false},
        {{"type 1", "type 9"}, 1, 1, "19", true},  // typing starts the cell afresh
        {{"Enter", "type 9"}, 1, 1, "r1c19", true},  // Enter edits it as it stands
        {{"F2", "Home", "Delete", "F2"}, 1, 1, "1c1", false},
        {{"Enter", "Left", "Left", "Backspace", "Enter"}, 1, 1, "rc1", false},
        {{"Enter", "Ctrl+Backspace"}, 1, 1, "", true},
        {{"Enter", "Ctrl+A", "type x"}, 1, 1, "x", true},
        {{"type x", "Escape"}, 1, 1, "r1c1", false},  // Escape gives the text back
        {{"Enter", "type 1", "Enter", "Enter", "type 2", "Escape"}, 1, 1, "r1c11", false},
        {{"Backspace"}, 1, 1, "", true},
        {{"Delete", "type 7"}, 1, 1, "7", true},
        {{"Enter", "paste 10.0\n.0.1\t"}, 1, 1, "r1c110.0.0.1", true},  // a paste as a field takes it
        {{"type \x01"}, 1, 1, "r1c1", false},  // nothing a field takes: no editing
        {{"Right"}, 3, 1, "r1c3", false},
        {{"Right", "Right"}, 3, 1, "r1c3", false},  // the last open cell of the row
        {{"Left"}, 1, 1, "r1c1", false},
        {{"Down", "Down"}, 1, 2, "r2c1", false},
        {{"Right", "Down"}, 3, 3, "r3c3", false},  // over the row with no open cell in the column
        {{"type 5", "Down", "type 6"}, 1, 2, "6", true},  // Down finishes and moves on
        {{"type 5", "Tab"}, 1, 1, "5", false},
        {{"press 3,3", "type z"}, 3, 3, "r3c3z", true},  // a press edits the cell as it stands
        {{"type 5", "press 2,1", "type 6", "Enter", "Delete"}, 2, 1, "r1c2", false},  // a read cell takes nothing
        {{"type 5", "press 2,1", "Right", "type 6"}, 3, 1, "6", true},
        {{"type 5", "press 2,1", "Left"}, 1, 1, "5", false},  // the press finished the cell edited
        {{"Enter", "Shift+Down"}, 1, 1, "r1c1", true},  // the editor's: the caret, not the cell
        {{"Ctrl+Down"}, 1, 1, "r1c1", false},
    };
    for (const auto& c : cases) {
        Grid g;
        g.Play(c.steps);
        const std::string what = ::testing::PrintToString(c.steps);
        EXPECT_EQ(g.grid.Col(), c.col) << what;
        EXPECT_EQ(g.grid.Row(), c.row) << what;
        EXPECT_EQ(g.grid.Cells(c.col, c.row), c.text) << what;
        EXPECT_EQ(g.grid.Editing(), c.editing) << what;
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                if (!g.grid.CellEditable(col, r)) {
                    EXPECT_EQ(g.grid.Cells(col, r), "r" + std::to_string(r) + "c" + std::to_string(col)) << what;
                }
    }
}

// The clipboard is the binding's: the grid says which of its keys the editor's are.
TEST(GridEdit, ClipboardKeysAreTheEditorsWhileEditingOnly) {
    Grid g;
    EXPECT_NE(g.Play({"Ctrl+V"}), TKeyResult::krPaste);
    EXPECT_EQ(g.grid.TextEditor(), nullptr);
    EXPECT_EQ(g.Play({"Enter", "Ctrl+V"}), TKeyResult::krPaste);
    EXPECT_EQ(g.Play({"Ctrl+C"}), TKeyResult::krCopy);
    EXPECT_EQ(g.grid.TextEditor(), &g.grid.Editor());
}

// Without open cells the grid is read as designed: it takes no key and no text.
TEST(GridEdit, AGridWithNoOpenCellTakesNothing) {
    Grid g;
    for (const auto& [c, r] : {std::pair{1, 1}, {1, 2}, {3, 1}, {3, 3}}) g.grid.SetCellEditable(c, r, false);
    EXPECT_TRUE(g.grid.Marks().empty());
    EXPECT_EQ(g.grid.Col(), -1);
    for (const TKey key : {TKey::vkReturn, TKey::vkF2, TKey::vkDown, TKey::vkRight, TKey::vkBack, TKey::vkDelete,
                           TKey::vkEscape, TKey::vkOther})
        EXPECT_EQ(g.grid.KeyDown(key, {}), TKeyResult::krIgnored);
    EXPECT_FALSE(g.grid.TakesText());
    g.grid.KeyPress("9");
    g.grid.CellPress(1, 1);
    EXPECT_EQ(g.grid.Cells(1, 1), "r1c1");
    EXPECT_FALSE(g.grid.Editing());
}

// The program writes over the cell being edited, or takes its row away: its write stands and
// the editing ends; the current cell goes to the first open cell left.
TEST(GridEdit, TheProgramsWritesEndTheEditing) {
    Grid g;
    g.Play({"Right", "type 4"});
    g.grid.SetCells(3, 1, "program");
    EXPECT_FALSE(g.grid.Editing());
    g.Play({"type 5"});
    EXPECT_EQ(g.grid.Cells(3, 1), "5");
    g.grid.SetRowCount(2);
    EXPECT_EQ(g.grid.Row(), 1);
    g.Play({"press 1,1", "type 8"});
    g.grid.SetRowCount(1);
    EXPECT_FALSE(g.grid.Editing());
    EXPECT_EQ(g.grid.Col(), -1);
    g.grid.SetRowCount(4);
    EXPECT_FALSE(g.grid.CellEditable(1, 1)) << "a cell dropped comes back plain";
}

TEST(GridEdit, MarksOfACellAndTheMovesOfTheCurrentOne) {
    Grid g;
    int moves = 0;
    g.grid.OnSelectCell = [&](controls::TObject&) { ++moves; };
    g.grid.SetCellColor(3, 3, 0x90EE90);
    g.grid.SetCellHint(3, 3, "right");
    EXPECT_EQ(g.grid.CellColor(3, 3), 0x90EE90u);
    EXPECT_EQ(g.grid.CellColor(0, 0), g.grid.Color());
    EXPECT_EQ(g.grid.CellHint(3, 3), "right");
    g.Play({"Right", "Right", "Down"});
    EXPECT_EQ(moves, 2);
    g.grid.SetCurrent(0, 0);  // not open
    EXPECT_EQ(g.grid.Col(), 3);
    EXPECT_THROW(g.grid.SetCellHint(4, 0, "x"), std::out_of_range);
}

}  // namespace
