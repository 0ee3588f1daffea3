#pragma once
// What the user sees of a program, read from the model, as one flat JSON object that the driver
// compares field by field with what the other players read: each shown window's controls by
// name ("IPSpinEdit1.text", "FirstOctet.position", ...; those of a window other than the main
// one after its name, "BriefHelp.Button1.shown"), the shown windows, the one with the keyboard
// ("active"), the control with the focus in the window where the keys go and, in an edit, its
// selection, a result field's hint, colour and whether it is read-only, and the program's link
// ("link"), which the page keeps in its address. An ended program is {"ended": true} and
// nothing else.
// The page player reads the same fields from the page, for the controls the schema lists.

#include <QJsonArray>
#include <QJsonObject>

#include "controls/Application.h"

namespace parity {

QJsonObject State(const controls::TApplication& application);

// Every form with its controls' names and kinds (edit, spin, label, button, bar, radio, check,
// notebook), with a radio group's count of items, a notebook's of pages, a bar's range,
// length and page, a field's width, the prefix of its
// fields and its menus' names and captions: what the generator picks from and the page player
// reads.
QJsonArray Schema(const controls::TApplication& application);

// The form where the keys go: the modal one while it is shown, else the one the application
// has turned to, else the main window.
controls::TForm& KeyForm(const controls::TApplication& application);

// The control of the form that bears the name, or none.
controls::TControl* FindControl(controls::TWinControl& parent, const std::string& name);

}  // namespace parity
