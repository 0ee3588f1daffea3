/*
 * Decides which form has the keyboard as forms show, hide or are turned to by key, and runs and
 * ends the platform's event loop. Showing, hiding and F6 all go through Activate, which holds to
 * the modal rule, gives the form a rising front number and tells the old and new forms. Showing a
 * form also records the one it came from; when the active form hides, that record is tried first
 * and the front numbers next.
 */
#include "Application.h"

#include <algorithm>

namespace controls {

void TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    // Once Terminate has been called, even while the main window was being shown, the loop is not
    // entered.
    if (!terminated_) platform_.Run();
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    platform_.Terminate();
}

// Hiding may leave activeForm_ on a hidden form, so what shows is checked on every call.
TForm* TApplication::ActiveForm() const { return activeForm_ && activeForm_->Showing() ? activeForm_ : nullptr; }

TForm* TApplication::ModalForm() const {
    for (const auto& form : forms_)
        if (form->Modal() && form->Showing()) return form.get();
    return nullptr;
}

void TApplication::Activate(TForm* form) {
    if (form && !form->Showing()) return;
    const TForm* modal = ModalForm();
    // A null form passes even while a modal form shows, since another program may take the
    // keyboard at any time.
    if (form && modal && form != modal) return;
    // To the front, unless it is there already (the first form shown is not yet).
    if (form && (fronts_ == 0 || form->front_ != fronts_)) form->front_ = ++fronts_;
    // Read before activeForm_ is overwritten; a form already hidden counts as none and is not
    // told.
    TForm* was = ActiveForm();
    activeForm_ = form;
    if (was == form) return;
    if (was) was->ActiveChanged();
    if (form) form->ActiveChanged();
}

void TApplication::Shown(TForm& form, TForm* from) {
    shownFrom_[&form] = from;
    Activate(&form);
}

void TApplication::Hidden(TForm& form, bool wasActive) {
    if (!wasActive || terminated_) return;
    if (TForm* next = TurnAfter(form)) Activate(next);
}

TForm* TApplication::TurnAfter(const TForm& gone) const {
    const auto from = shownFrom_.find(&gone);
    if (from != shownFrom_.end() && from->second && from->second != &gone && from->second->Showing()) return from->second;
    // The one turned to last is the one in front; one never turned to, the main window first.
    TForm* next = nullptr;
    for (const auto& form : forms_)
        if (form.get() != &gone && form->Showing() && (!next || form->Front() > next->Front())) next = form.get();
    return next;
}

void TApplication::SetDesktop(std::optional<TRect> desktop) {
    desktop_ = desktop;
    for (const auto& form : forms_) {
        if (!desktop_) form->EndMove();
        if (form->Showing()) form->KeepInReach();
    }
}

TKeyResult TApplication::KeyStroke(TForm& from, const TKeyStroke& stroke) {
    if (stroke.Key == TKey::vkF7 && stroke.Shift.Alt && !stroke.Shift.Ctrl)
        return from.BeginMove() ? TKeyResult::krHandled : TKeyResult::krIgnored;
    if (stroke.Key == TKey::vkF10) {
        const TForm* modal = ModalForm();
        TMainMenu* menu = from.Menu();
        if (stroke.Shift.Ctrl || stroke.Shift.Alt || (modal && modal != &from) || !menu || menu->Items().Items().empty())
            return TKeyResult::krIgnored;
        menu->Enter();
        return TKeyResult::krHandled;
    }
    if (stroke.Key != TKey::vkF6 || stroke.Shift.Alt) return TKeyResult::krIgnored;
    const auto at = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &from; });
    if (at == forms_.end()) return TKeyResult::krIgnored;
    const std::size_t count = forms_.size(), start = static_cast<std::size_t>(at - forms_.begin());
    // Stepping back is adding count - 1 modulo count, which keeps the unsigned index from going
    // below zero: of 3 forms, from 0 the step of 2 visits 2, then 1, and stops at 0.
    const std::size_t step = stroke.Shift.Shift ? count - 1 : 1;
    for (std::size_t i = (start + step) % count; i != start; i = (i + step) % count) {
        if (!forms_[i]->Showing()) continue;
        Activate(forms_[i].get());
        return TKeyResult::krHandled;
    }
    return TKeyResult::krIgnored;
}

void TApplication::ReportError(const std::string& message) noexcept {
    // Dispatch calls this from its noexcept body, where an escaping exception would end the
    // program.
    try {
        platform_.ShowError(message);
    } catch (...) {
        // Nothing is left to tell the user with; the program goes on regardless.
    }
}

}  // namespace controls
