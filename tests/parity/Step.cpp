/*
 * Turns the JSON of one session step into a Step and decides which pointer actions a session may
 * attempt. ParseStep picks the action by the first key it recognises and leaves the values to
 * small readers, which throw std::invalid_argument on a wrong type or word. A Step that is
 * returned therefore has the fields of its kind filled and the others at their defaults. The
 * reachability tests are plain arithmetic on positions, ranges and widths and touch no control.
 */
#include "Step.h"

#include <stdexcept>

namespace parity {

namespace {

std::string Text(const QJsonObject& step, const char* word) {
    // A missing key reads as an undefined value, which is no string either, so it ends in the same
    // error as a wrong type.
    if (!step[word].isString()) throw std::invalid_argument(std::string(word) + " takes a text");
    return step[word].toString().toStdString();
}

int Number(const QJsonObject& step, const char* word) {
    if (!step[word].isDouble()) throw std::invalid_argument(std::string(word) + " takes a number");
    return step[word].toInt();
}

int Index(const QJsonObject& step) { return Number(step, "index"); }

// A bar's part as a direction and whether it is the trough.
void BarPart(const std::string& part, Step& s) {
    // With other words ruled out here, the prefix and suffix are enough below: "addPage" gives
    // direction 1 and page true, "subLine" gives -1 and false.
    if (part != "subLine" && part != "addLine" && part != "subPage" && part != "addPage")
        throw std::invalid_argument("no scroll bar part " + part);
    s.direction = part.starts_with("add") ? 1 : -1;
    s.page = part.ends_with("Page");
}

int SpinButton(const std::string& button) {
    if (button != "up" && button != "down") throw std::invalid_argument("no spin button " + button);
    return button == "up" ? 1 : -1;
}

}  // namespace

// The order of the branches decides when an object holds several action keys: one with both
// "click" and "key" is a click. Words such as "index" or "part" only qualify an action and never
// select one.
Step ParseStep(const QJsonObject& step) {
    Step s;
    if (step.contains("click")) {
        s.kind = StepKind::Click;
        s.control = Text(step, "click");
    } else if (step.contains("key")) {
        const auto key = controls::ParseKeyStroke(Text(step, "key"));
        if (!key) throw std::invalid_argument("no key named " + Text(step, "key"));
        s.kind = StepKind::Key;
        s.key = *key;
    } else if (step.contains("type")) {
        s.kind = StepKind::Type;
        s.text = Text(step, "type");
    } else if (step.contains("spin")) {
        s.kind = StepKind::Spin;
        s.control = Text(step, "spin");
        s.direction = SpinButton(Text(step, "button"));
    } else if (step.contains("tab")) {
        s.kind = StepKind::Tab;
        s.control = Text(step, "tab");
        s.index = Index(step);
    } else if (step.contains("bar")) {
        s.kind = StepKind::Bar;
        s.control = Text(step, "bar");
        BarPart(Text(step, "part"), s);
    } else if (step.contains("item")) {
        s.kind = StepKind::Item;
        s.control = Text(step, "item");
        s.index = Index(step);
    } else if (step.contains("wheel")) {
        if (!step["notches"].isDouble()) throw std::invalid_argument("notches takes a number");
        s.kind = StepKind::Wheel;
        s.control = Text(step, "wheel");
        s.notches = step["notches"].toInt();
    } else if (step.contains("menu")) {
        s.kind = StepKind::Menu;
        s.control = Text(step, "menu");
        if (step.contains("choose")) s.item = Text(step, "choose");
    } else if (step.contains("close")) {
        s.kind = StepKind::Close;
        s.control = Text(step, "close");
    } else if (step.contains("link")) {
        s.kind = StepKind::Link;
        s.text = Text(step, "link");
    } else if (step.contains("tabTo")) {
        s.kind = StepKind::TabTo;
        s.control = Text(step, "tabTo");
    } else if (step.contains("paste")) {
        s.kind = StepKind::Paste;
        s.text = Text(step, "paste");
    } else if (step.contains("drag")) {
        s.kind = StepKind::Drag;
        s.control = Text(step, "drag");
        s.position = Number(step, "to");
    } else if (step.contains("hold")) {
        s.kind = StepKind::Hold;
        s.control = Text(step, "hold");
        s.repeats = Number(step, "repeats");
        // Zero is allowed and leaves just the step of the press itself.
        if (s.repeats < 0) throw std::invalid_argument("repeats takes a count");
        // The presence of "button" alone makes it a spin button, and "part" is then not read. With
        // neither word, BarPart's text is missing and the step is refused.
        s.spinButton = step.contains("button");
        if (s.spinButton) s.direction = SpinButton(Text(step, "button"));
        else BarPart(Text(step, "part"), s);
    } else {
        throw std::invalid_argument("a step names no action");
    }
    // Read after the branches, so it is accepted with any action.
    if (step.contains("form")) s.form = Text(step, "form");
    return s;
}

bool TroughReachable(int position, int min, int max, int direction) {
    const long long room =
        direction > 0 ? static_cast<long long>(max) - position : static_cast<long long>(position) - min;
    // For 0 to 255 going up, position 229 leaves 26, and 260 >= 255 passes; 230 leaves 25, and 250
    // fails. The test for room > 0 refuses an empty range, where 0 >= 0 would pass.
    return room * 10 >= static_cast<long long>(max) - min && room > 0;
}

bool TroughHoldReachable(int position, int min, int max, int page, int direction, int repeats) {
    const long long end = direction > 0 ? max : min;
    // The press makes one step and each repeat another, hence repeats + 1. From 0 in 0 to 255 with
    // page 16, ten repeats end at 176 and leave 79, which passes; eleven end at 192 and leave 63,
    // and 252 < 255 fails. The position is not clamped, so overshooting gives negative room and is
    // refused.
    const long long last = position + static_cast<long long>(direction) * page * (repeats + 1);
    const long long room = direction > 0 ? end - last : last - end;
    return page > 0 && room * 4 >= static_cast<long long>(max) - min && max > min;
}

// Fifteen characters need 15 * 8 + 10 = 130, so a field 130 wide passes and one of 129 does not.
bool FieldClickable(std::size_t length, int width) { return static_cast<long long>(length) * 8 + 10 <= width; }

// Matches lower-case letters only. Digits, dots and the rest share vkOther, so the key alone does
// not tell them apart. No modifiers are set.
controls::TKeyStroke KeyOfChar(char c) {
    using controls::TKey;
    switch (c) {
    case ' ': return {TKey::vkSpace, {}};
    case 'a': return {TKey::vkA, {}};
    case 'c': return {TKey::vkC, {}};
    case 'v': return {TKey::vkV, {}};
    case 'x': return {TKey::vkX, {}};
    case 'y': return {TKey::vkY, {}};
    case 'z': return {TKey::vkZ, {}};
    default: return {TKey::vkOther, {}};
    }
}

}  // namespace parity
