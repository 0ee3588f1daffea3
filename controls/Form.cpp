#include "Form.h"

#include "Application.h"

namespace controls {

TForm::TForm(std::string name, TApplication& application)
    : TWinControl(std::move(name)), application_(application) {
    SetVisible(false);
    SetColor(clBtnFace);
}

// The handler runs before the window appears, so its first frame already holds what it writes.
void TForm::Show() {
    if (Visible()) return;
    if (OnShow) OnShow(*this);
    SetVisible(true);
}

void TForm::Repaint() {
    if (Showing()) application_.Platform().Repaint(*this);
}

void TForm::ShowModal() {
    modal_ = true;
    Show();
    application_.Platform().RunModal(*this);
    modal_ = false;
    Hide();
}

void TForm::Close() {
    if (application_.MainForm() == this)
        application_.Terminate();
    else
        Hide();
}

}  // namespace controls
