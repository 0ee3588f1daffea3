#pragma once
// A started `subnetslider` without a window: the three forms are built, and the test plays
// the user and the window system through the model. Labels are measured at 7 pixels a
// character, so every width in a test is one it can work out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/HeadlessPlatform.h"
#include "controls/TextMeasurer.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"
#include "subnetslider/Unit2.h"
#include "subnetslider/Unit3.h"

inline int SevenPerChar(const std::string& text, const controls::TFont&) {
    return 7 * static_cast<int>(text.size());
}

// Wraps every handler of the main window so that each run is written down, with what it sees
// as it starts, before the handler itself runs. Nested runs follow the run they are nested in.
inline void RecordHandlerRuns(TSnform& form, std::vector<std::string>& runs) {
    auto record = [&runs](controls::TNotifyEvent& event, const std::string& name,
                          std::function<std::string()> detail) {
        event = [&runs, name, detail = std::move(detail), handler = event](controls::TObject& sender) {
            runs.push_back(name + detail());
            handler(sender);
        };
    };
    auto position = [](const controls::TScrollBar* bar) {
        return [bar] { return " " + std::to_string(bar->Position()); };
    };
    auto nothing = [] { return std::string(); };
    TSnform* w = &form;
    auto classAndBits = [w] {
        return " class " + std::to_string(w->ClassSelect->ItemIndex()) + " bits " +
               std::to_string(w->BorrowedBits->Position());
    };
    record(w->FirstOctet->OnChange, "FirstOctetChange",
           [w, classAndBits] { return " " + std::to_string(w->FirstOctet->Position()) + classAndBits(); });
    record(w->SecondOctet->OnChange, "SecondOctetChange", position(w->SecondOctet));
    record(w->thirdoctet->OnChange, "thirdoctetChange", position(w->thirdoctet));
    record(w->FourthOctet->OnChange, "FourthOctetChange", position(w->FourthOctet));
    record(w->BorrowedBits->OnChange, "BorrowedBitsChange", position(w->BorrowedBits));
    record(w->ClassSelect->OnClick, "ClassSelectClick", classAndBits);
    // The mask's second byte tells what the last CalculateSubnet before the click made of it.
    record(w->Subnetted->OnClick, "SubnettedClick", [w] { return " sn2 " + w->sn2->Caption(); });
    record(w->OnResize, "FormResize", nothing);
    record(w->OnPaint, "FormPaint", nothing);
}

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override { StartUp(app); }

    TSnform& f() { return *Snform; }

    void SelectClass(int index) { f().ClassSelect->ClickItem(index); }
    void SetSubnetted(bool on) {
        f().Subnetted->SetState(on ? controls::TCheckBoxState::cbChecked : controls::TCheckBoxState::cbUnchecked);
    }
    // The borrowed bits, as far as the bar's range lets them go.
    void SetBorrowed(int bits) { f().BorrowedBits->SetPosition(bits); }
    void SetOctets(int o1, int o2, int o3, int o4) {
        f().FirstOctet->SetPosition(o1);
        f().SecondOctet->SetPosition(o2);
        f().thirdoctet->SetPosition(o3);
        f().FourthOctet->SetPosition(o4);
    }
    // A class with its handler held back, to stage what only start-up or a class change in
    // progress can show.
    void StageItemIndex(int index) {
        auto handler = std::exchange(f().ClassSelect->OnClick, nullptr);
        f().ClassSelect->SetItemIndex(index);
        f().ClassSelect->OnClick = std::move(handler);
    }

    // Calls visit for every control of the main window, panels' labels included.
    void ForEachControl(const std::function<void(controls::TControl&)>& visit) {
        std::function<void(controls::TWinControl&)> walk = [&](controls::TWinControl& parent) {
            for (auto& child : parent.Controls()) {
                visit(*child);
                if (auto* inner = dynamic_cast<controls::TWinControl*>(child.get())) walk(*inner);
            }
        };
        walk(f());
    }

    // Every place, size, caption and colour on the main window, to tell whether anything changed.
    std::vector<std::string> Snapshot() {
        std::vector<std::string> all;
        ForEachControl([&](controls::TControl& c) {
            const auto& r = c.BoundsRect();
            std::string line = c.Name() + " " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                               std::to_string(r.Width) + "," + std::to_string(r.Height) + " " +
                               std::to_string(c.Color()) + (c.Visible() ? " shown" : " hidden");
            if (auto* label = dynamic_cast<controls::TLabel*>(&c)) line += " '" + label->Caption() + "'";
            all.push_back(line);
        });
        return all;
    }

    // Paints the shown window the way the window system does after every move: again and again
    // until a paint moves nothing. Returns the number of paints that moved something.
    int PaintUntilSettled(int limit = 10) {
        int moving = 0;
        for (int i = 0; i < limit; ++i) {
            const auto before = Snapshot();
            f().Paint();
            if (Snapshot() == before) return moving;
            ++moving;
        }
        return moving;
    }

    controls::TScopedTextMeasurer measurer{SevenPerChar};
    controls::HeadlessPlatform platform;
    controls::TApplication app{platform};
};
