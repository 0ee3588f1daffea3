#pragma once
// What a screen reader is told beyond each control's name and value, decided here once for
// every binding. The words are the model's own, all of them here, for a translation to find.

#include <string>
#include <vector>

namespace controls {

class TControl;
class TSpinEdit;
class TWinControl;
struct TResultGroup;

// A field that follows another: "Host IP Address to process, octet 1 follows Network IP in
// Decimal, octet 1", by the two controls' accessible names.
std::string FollowsText(const TControl& field, const TControl& followed);

// A spin edit's range, as a screen reader is to report it, and what it says of it. While the
// range holds no value (MinValue above MaxValue, as the choice of a subnet before there are
// subnets) it is reported as the value alone, and the description says that there is nothing
// to choose; otherwise as it is, with no description. Either way the minimum is not above the
// maximum.
struct TSpokenRange {
    int min = 0, max = 0;
    std::string description;
    bool operator==(const TSpokenRange&) const = default;
};
TSpokenRange SpokenRange(const TSpinEdit& spin);

// The name a control is heard by beyond its caption, which names it already: empty where the
// two are the same, so that a reader hears the caption as it is.
std::string OwnName(const TControl& control);

// A main result as it is read out: its value, the text it shows (a field's text, else its
// caption), and its line, the value after the result's name ("Network Class: B"), or the value
// alone for a result with no name; both without the blanks round them, which are layout.
struct TSpokenResult {
    std::string value, line;
    bool operator==(const TSpokenResult&) const = default;
};
TSpokenResult SpokenResult(const TControl& result);

// One line of what a window's main results read out: a result read alone, by the name of its
// control, or a named group's one line, its name and its members' values joined by its
// separator, by the group's name. Lines of one group share its number (from 1, in the order
// the groups are first met), which is 0 for a result in no group: once one line of a group has
// changed, all of them are read again.
struct TResultLine {
    std::string key, line;
    int group = 0;
    bool operator==(const TResultLine&) const = default;
};
// The main results that show in the window, in its reading order (TWinControl::ReadingOrder,
// into each container); a named group stands where its first member does.
std::vector<TResultLine> ResultLines(const TWinControl& window);

}  // namespace controls
