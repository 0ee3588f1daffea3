#pragma once
// What a window system does when the window with the keyboard goes, for the players that have
// none of their own to do it (the model's, and Qt's on the offscreen platform): it turns to the
// window that one was shown from, if that still shows, as the page does, else to the one turned
// to last of those still shown.

#include <map>
#include <vector>

#include "controls/Application.h"

namespace parity {

class WindowTurns {
public:
    // Notes, as each form shows, the form that had the keyboard then.
    explicit WindowTurns(controls::TApplication& application);

    // The form with the keyboard now, or one the pointer turned to.
    void TurnedTo(controls::TForm* form);
    // Where to turn when no form has the keyboard: none when none shows.
    controls::TForm* Next();

private:
    controls::TApplication& application_;
    std::vector<controls::TForm*> turnedTo_;  // the last last
    std::map<controls::TForm*, controls::TForm*> shownFrom_;
};

}  // namespace parity
