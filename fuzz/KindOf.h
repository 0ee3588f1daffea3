#pragma once
// The kinds a control is, found once for each class: a failed dynamic_cast compares type names,
// and under the fuzzer every such comparison is hooked and recorded, which made casting the
// controls of each new start a tenth of an input's time. A class's type_info is one object in
// the program, so its address names the class, and the casts tried on the first control of a
// class hold for every other.

#include <typeinfo>
#include <utility>
#include <vector>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/Form.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"

namespace fuzz {

struct ControlKind {
    bool winControl = false, edit = false, spin = false, bar = false, radios = false, notebook = false,
         button = false, checkBox = false, form = false, grid = false;
};

inline ControlKind KindOf(const controls::TControl& control) {
    using namespace controls;
    static std::vector<std::pair<const std::type_info*, ControlKind>> known;
    const std::type_info* type = &typeid(control);
    for (const auto& [t, kind] : known)
        if (t == type) return kind;
    const TControl* c = &control;
    const ControlKind kind{.winControl = dynamic_cast<const TWinControl*>(c) != nullptr,
                           .edit = dynamic_cast<const TCustomEdit*>(c) != nullptr,
                           .spin = dynamic_cast<const TSpinEdit*>(c) != nullptr,
                           .bar = dynamic_cast<const TScrollBar*>(c) != nullptr,
                           .radios = dynamic_cast<const TRadioGroup*>(c) != nullptr,
                           .notebook = dynamic_cast<const TTabbedNotebook*>(c) != nullptr,
                           .button = dynamic_cast<const TButton*>(c) != nullptr,
                           .checkBox = dynamic_cast<const TCheckBox*>(c) != nullptr,
                           .form = dynamic_cast<const TForm*>(c) != nullptr,
                           .grid = dynamic_cast<const TStringGrid*>(c) != nullptr};
    known.emplace_back(type, kind);
    return kind;
}

}  // namespace fuzz
