#include "Edit.h"

namespace controls {

void TCustomEdit::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
    if (OnChange) OnChange(*this);
}

}  // namespace controls
