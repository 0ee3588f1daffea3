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
//   {"click": "Button1", "form": "BriefHelp"} a control of another window than the one in front,
//                                             for any step on a control (the pointer turns to it);
//                                             only the main window, whose caption bar no other
//                                             covers, or the window in front, which none covers
//   {"menu": "Help1", "choose": "About1"}     a menu's title clicked, then its item; without one
//                                             the title is clicked again, which leaves the menu
//   {"close": "BriefHelp"}                    a window's close box
//   {"paste": "10.1.2.3"}                     the text put on the clipboard, then Ctrl+V, which
//                                             pastes it into the focused field
//   {"drag": "FirstOctet", "to": 100}         a bar's thumb dragged from its middle to where its
//                                             middle shows that position, by the pixels of each
//                                             binding's own bar; beyond the range, past its end
//   {"link": "practice&seed=3"}              a link given to the running program, as pasted into
//                                             the page's address: a link the address holds
//                                             already changes nothing, and one given while a
//                                             modal form shows waits until it has gone
//                                             (controls/LinkFollower.h); the desktop takes a
//                                             link only at start-up, so its player hands it
//                                             over as the page does
//   {"tabTo": "PracticeButton"}               Tab pressed until that control has the focus, at
//                                             most kTabToPresses times, each player looking at
//                                             its own focus
//   {"hold": "IPSpinEdit1", "button": "up",   a spin button, a bar's arrow or trough (part, as for
//    "repeats": 3}                            bar) held down for that many of the repeat's steps
//                                             after the press's own (controls/Repeat.h): each
//                                             player runs the repeat's timers in turn instead of
//                                             waiting for them, so the count is never the
//                                             machine's speed

#include <QJsonObject>
#include <string>

#include "controls/Keys.h"

namespace parity {

enum class StepKind { Click, Key, Type, Spin, Tab, Bar, Item, Wheel, Menu, Close, Paste, Drag, Hold, Link, TabTo };

inline constexpr int kTabToPresses = 40;

struct Step {
    StepKind kind = StepKind::Key;
    std::string control;       // all but key, type, paste and link; a menu's name, a form's to close
    std::string form;          // the window the control is in, if not the one in front
    std::string item;          // menu: the item chosen, none to leave the menu
    controls::TKeyStroke key;  // key
    std::string text;          // type, paste and link
    int index = 0;             // tab and item
    int direction = 0;         // spin, bar and hold: -1 towards the minimum, +1 towards the maximum
    bool page = false;         // bar and hold: the trough rather than the arrow
    bool spinButton = false;   // hold: a spin edit's button rather than a bar's part
    int notches = 0;           // wheel
    int position = 0;          // drag
    int repeats = 0;           // hold
};

// Throws std::invalid_argument for a step that names no action or an unknown key or part.
Step ParseStep(const QJsonObject& step);

// Whether a session clicks a scroll bar's trough on that side of the thumb: not while the thumb
// is within a tenth of the range from that end, where the trough may have no pixel left to
// click, depending on the binding's thumb. Every player applies the same rule to what it shows.
bool TroughReachable(int position, int min, int max, int direction);

// Whether a session holds a bar's trough down for `repeats`: only while every step of the press
// and the repeat leaves at least a quarter of the range between the thumb and that end, where
// the pointer is held (the far end of the trough), so that the thumb never reaches the pointer
// whatever the binding's thumb length and the count is the schedule's alone.
bool TroughHoldReachable(int position, int min, int max, int page, int direction, int repeats);

// Whether a session clicks a field: a click at its right end puts the caret after the text only
// while the text fits, which depends on each binding's font; so only while it surely does, no
// wider than 8 px a character within the field's width (the model's) less 10 px.
bool FieldClickable(std::size_t length, int width);

// The key that types a character of the sessions' alphabet, as a keyboard sends it with the text.
controls::TKeyStroke KeyOfChar(char c);

}  // namespace parity
