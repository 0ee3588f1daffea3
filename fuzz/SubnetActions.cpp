#include "SubnetActions.h"

#include <string>

#include "TextEditing.h"
#include "subnet/Main.h"

using controls::TSpinEdit;

namespace fuzz {

namespace {

TSpinEdit& SpinOf(TSubnetForm& f, int index) {
    TSpinEdit* spins[] = {f.IPSpinEdit1,   f.IPSpinEdit2,   f.IPSpinEdit3,   f.IPSpinEdit4,   f.SubnetBitsSpinEdit,
                          f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4, f.SelectASubnetSpinEdit};
    static_assert(std::size(spins) == static_cast<std::size_t>(SubnetSpin::Count));
    return *spins[index];
}

TSpinEdit& ReadSpin(FuzzInput& in, TSubnetForm& f) { return SpinOf(f, in.Below(static_cast<int>(SubnetSpin::Count))); }

}  // namespace

void ApplySubnetAction(FuzzInput& in, TSubnetForm& f) {
    controls::TApplication& app = f.Application();
    switch (static_cast<SubnetAction>(in.Below(static_cast<int>(SubnetAction::Count)))) {
    case SubnetAction::Type: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::size_t cursor = in.Byte();
        const auto key = static_cast<char>(in.Byte());
        if (auto text = Typed(spin.Text(), cursor, key)) app.Dispatch([&] { spin.SetText(*text); });
        break;
    }
    case SubnetAction::Paste: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::size_t from = in.Byte(), to = in.Byte();
        const std::string text = Pasted(spin.Text(), from, to, in.Bytes());
        app.Dispatch([&] { spin.SetText(text); });
        break;
    }
    case SubnetAction::Cut: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::size_t from = in.Byte(), to = in.Byte();
        app.Dispatch([&] { spin.SetText(Pasted(spin.Text(), from, to, "")); });
        break;
    }
    case SubnetAction::Replace: {
        TSpinEdit& spin = ReadSpin(in, f);
        const std::string text = in.Bytes();
        app.Dispatch([&] { spin.SetText(text); });
        break;
    }
    case SubnetAction::Step: {
        TSpinEdit& spin = ReadSpin(in, f);
        const int direction = in.Below(2) ? 1 : -1;
        app.Dispatch([&] { spin.Step(direction); });
        break;
    }
    case SubnetAction::LeaveFocus: {
        TSpinEdit& spin = ReadSpin(in, f);
        app.Dispatch([&] { spin.FocusLost(); });
        break;
    }
    case SubnetAction::TurnPage: {
        const int page = in.Int(-1, 2);
        app.Dispatch([&] { f.TabbedNotebook1->SetPageIndex(page); });
        break;
    }
    case SubnetAction::StepPage: {
        const int direction = in.Below(2) ? 1 : -1;
        app.Dispatch([&] { f.TabbedNotebook1->StepPage(direction); });
        break;
    }
    case SubnetAction::ChooseSubnet: {
        const std::string text = std::to_string(in.Int(-1, kMostSubnet));
        app.Dispatch([&] { f.SelectASubnetSpinEdit->SetText(text); });
        break;
    }
    case SubnetAction::About: app.Dispatch([&] { f.AboutButton->Click(); }); break;
    case SubnetAction::Exit: app.Dispatch([&] { f.ExitButton->Click(); }); break;
    case SubnetAction::Resize: {
        const int width = in.Int(0, kMostClientSide), height = in.Int(0, kMostClientSide);
        app.Dispatch([&] { f.SetClientSize(width, height); });
        break;
    }
    case SubnetAction::Paint: app.Dispatch([&] { f.Paint(); }); break;
    case SubnetAction::Count: break;
    }
}

}  // namespace fuzz
