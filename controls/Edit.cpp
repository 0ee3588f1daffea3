#include "Edit.h"

namespace controls {

void TCustomEdit::SetText(std::string text) {
    if (Assign(text_, std::move(text)) && OnChange) OnChange(*this);
}

}  // namespace controls
