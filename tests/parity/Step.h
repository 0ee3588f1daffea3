#pragma once
// One user action of a session, as the driver writes it: a JSON object naming what is done and
// to which control. Each player carries it out its own way, through the model or as events.
//
//   {"click": "IPSpinEdit1"}                  a click into a field (at its right end) or on a button
//   {"key": "Shift+Left"}                     a key stroke, named as controls::ParseKeyStroke reads it
//   {"type": "12a"}                           typed characters, one key each
//   {"spin": "IPSpinEdit1", "button": "up"}   a spin edit's up or down button
//   {"tab": "TabbedNotebook1", "index": 1}    a notebook's tab
//   {"bar": "FirstOctet", "part": "addLine"}  a scroll bar's arrow (sub/addLine) or trough (sub/addPage)
//   {"item": "ClassSelect", "index": 2}       a radio group's item
//   {"wheel": "IPSpinEdit1", "notches": -1}   notches of the mouse wheel over a control (a notebook's
//                                             tabs), positive away from the user

#include <QJsonObject>
#include <string>

#include "controls/Keys.h"

namespace parity {

enum class StepKind { Click, Key, Type, Spin, Tab, Bar, Item, Wheel };

struct Step {
    StepKind kind = StepKind::Key;
    std::string control;       // all but key and type
    controls::TKeyStroke key;  // key
    std::string text;          // type
    int index = 0;             // tab and item
    int direction = 0;         // spin and bar: -1 towards the minimum, +1 towards the maximum
    bool page = false;         // bar: the trough rather than the arrow
    int notches = 0;           // wheel
};

// Throws std::invalid_argument for a step that names no action or an unknown key or part.
Step ParseStep(const QJsonObject& step);

// Whether a session clicks a scroll bar's trough on that side of the thumb: not while the thumb
// is within a tenth of the range from that end, where the trough may have no pixel left to
// click, depending on the binding's thumb. Every player applies the same rule to what it shows.
bool TroughReachable(int position, int min, int max, int direction);

// The key that types a character of the sessions' alphabet, as a keyboard sends it with the text.
controls::TKeyStroke KeyOfChar(char c);

}  // namespace parity
