#pragma once
// What a user can do to the tabbed calculator, as the fuzz input spells it: one byte for the
// action, then its arguments. SubnetScript writes the same spelling, for the seed corpus.
// Input that the user cannot reach (a control on the page not shown, the main window while the
// modal about box is up, the about box while it is hidden) is read all the same and refused, as
// the window system refuses it.

#include <cstdint>

#include "FuzzInput.h"

class TSubnetForm;

namespace fuzz {

enum class SubnetAction : std::uint8_t {
    Type,          // spin, cursor, key
    Paste,         // spin, from, to, bytes
    Cut,           // spin, from, to
    Replace,       // spin, bytes: select all and paste
    Step,          // spin, 0 down / 1 up
    LeaveFocus,    // spin
    TurnPage,      // page index, -1 .. 2 (only 0 and 1 exist)
    StepPage,      // 0 back / 1 on, wrapping around
    ChooseSubnet,  // subnet number, typed into SelectASubnetSpinEdit
    About,         // opens the modal about box; the actions after it are done inside its loop
    CloseAbout,    // 0 its OK button, 1 its close box: ends the about box's loop
    Exit,
    Resize,        // client width, client height, 0 .. 4000 each
    Paint,
    Count
};

// The spin edits, numbered as the actions name them.
enum class SubnetSpin : std::uint8_t { IP1, IP2, IP3, IP4, Bits, Host1, Host2, Host3, Host4, Select, Count };

inline constexpr int kMostClientSide = 4000;
inline constexpr int kMostSubnet = 5'000'000;

// Decodes one action and does it through the application, as the window binding would.
void ApplySubnetAction(FuzzInput& input, TSubnetForm& form);

// The user closes the about box with OK, when no input is left to do it.
void CloseAboutBox();

class SubnetScript : public FuzzScript {
public:
    SubnetScript& Replace(SubnetSpin spin, const std::string& text) {
        Op(SubnetAction::Replace).Below(static_cast<int>(spin)).Bytes(text);
        return *this;
    }
    SubnetScript& Type(SubnetSpin spin, std::uint8_t cursor, char key) {
        Op(SubnetAction::Type).Below(static_cast<int>(spin)).Byte(cursor).Byte(static_cast<std::uint8_t>(key));
        return *this;
    }
    SubnetScript& Step(SubnetSpin spin, bool up) {
        Op(SubnetAction::Step).Below(static_cast<int>(spin)).Below(up ? 1 : 0);
        return *this;
    }
    SubnetScript& LeaveFocus(SubnetSpin spin) {
        Op(SubnetAction::LeaveFocus).Below(static_cast<int>(spin));
        return *this;
    }
    SubnetScript& TurnPage(int page) {
        Op(SubnetAction::TurnPage).Int(-1, page);
        return *this;
    }
    SubnetScript& CloseAbout(int how) {
        Op(SubnetAction::CloseAbout).Below(how);
        return *this;
    }
    SubnetScript& ChooseSubnet(int subnet) {
        Op(SubnetAction::ChooseSubnet).Int(-1, subnet);
        return *this;
    }
    SubnetScript& Op(SubnetAction action) {
        Below(static_cast<int>(action));
        return *this;
    }
};

}  // namespace fuzz
