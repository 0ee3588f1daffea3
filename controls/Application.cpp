#include "Application.h"

namespace controls {

void TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    if (!terminated_) platform_.Run();
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    platform_.Terminate();
}

void TApplication::ReportError(const std::string& message) noexcept {
    try {
        platform_.ShowError(message);
    } catch (...) {
        // Nothing is left to tell the user with; the program goes on regardless.
    }
}

}  // namespace controls
