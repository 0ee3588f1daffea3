#pragma once
// An edit box: a text and an optional change handler.

#include "Control.h"

namespace controls {

class TCustomEdit : public TWinControl {
public:
    // Edits show their text on the window colour, not their parent's.
    explicit TCustomEdit(std::string name) : TWinControl(std::move(name)) { SetColor(clWindow); }

    const std::string& Text() const { return text_; }
    // Writing the text it already has does nothing at all; any other text is stored and the
    // change handler runs at once, nested inside this call.
    void SetText(std::string text);

    TNotifyEvent OnChange;

private:
    std::string text_;
};

// The edits of these programs are read-only outputs: the user can select and copy, not type.
class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { Assign(readOnly_, v); }

private:
    bool readOnly_ = false;
};

}  // namespace controls
