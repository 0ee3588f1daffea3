#pragma once
// A string grid as a table in a scrolling box: the fixed rows are its heading, every cell its
// text. The user reads, selects and copies; nothing in it is editable.

#include "WebControl.h"
#include "controls/StringGrid.h"

namespace controls::web {

class WebStringGrid : public WebControl {
public:
    WebStringGrid(TStringGrid& grid, TApplication& application, int parentId);

protected:
    void AddState(TJson& state) const override;

private:
    TStringGrid& grid_;
};

}  // namespace controls::web
