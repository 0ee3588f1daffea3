/*
 * Picks the form to turn to when the active one goes. The hooks set in the constructor note who
 * was active at each showing, and TurnedTo keeps the order of turns. Next reads both, then drops
 * forms no longer showing.
 */
#include "WindowTurns.h"

#include <algorithm>
#include <utility>

namespace parity {

using controls::TForm;

WindowTurns::WindowTurns(controls::TApplication& application) : application_(application) {
    for (const auto& owned : application.Forms()) {
        TForm* form = owned.get();
        // The form's earlier handler is kept and runs after the note. The hook holds this object,
        // which must therefore outlive any showing of the forms.
        form->OnShow = [this, form, shown = std::move(form->OnShow)](controls::TObject& sender) {
            shownFrom_[form] = application_.ActiveForm();
            if (shown) shown(sender);
        };
    }
}

void WindowTurns::TurnedTo(TForm* form) {
    if (!form) return;
    std::erase(turnedTo_, form);
    turnedTo_.push_back(form);
}

TForm* WindowTurns::Next() {
    // The window that went is the last turned to that no longer shows.
    const auto gone = std::find_if(turnedTo_.rbegin(), turnedTo_.rend(), [](TForm* f) { return !f->Showing(); });
    TForm* from = gone != turnedTo_.rend() ? shownFrom_[*gone] : nullptr;
    std::erase_if(turnedTo_, [](TForm* f) { return !f->Showing(); });
    if (from && from->Showing()) return from;
    if (!turnedTo_.empty()) return turnedTo_.back();
    TForm* main = application_.MainForm();
    return main && main->Showing() ? main : nullptr;
}

}  // namespace parity
