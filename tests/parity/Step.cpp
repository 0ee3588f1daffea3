#include "Step.h"

#include <stdexcept>

namespace parity {

namespace {

std::string Text(const QJsonObject& step, const char* word) {
    if (!step[word].isString()) throw std::invalid_argument(std::string(word) + " takes a text");
    return step[word].toString().toStdString();
}

int Index(const QJsonObject& step) {
    if (!step["index"].isDouble()) throw std::invalid_argument("index takes a number");
    return step["index"].toInt();
}

}  // namespace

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
        const std::string button = Text(step, "button");
        if (button != "up" && button != "down") throw std::invalid_argument("no spin button " + button);
        s.kind = StepKind::Spin;
        s.control = Text(step, "spin");
        s.direction = button == "up" ? 1 : -1;
    } else if (step.contains("tab")) {
        s.kind = StepKind::Tab;
        s.control = Text(step, "tab");
        s.index = Index(step);
    } else if (step.contains("bar")) {
        const std::string part = Text(step, "part");
        if (part != "subLine" && part != "addLine" && part != "subPage" && part != "addPage")
            throw std::invalid_argument("no scroll bar part " + part);
        s.kind = StepKind::Bar;
        s.control = Text(step, "bar");
        s.direction = part.starts_with("add") ? 1 : -1;
        s.page = part.ends_with("Page");
    } else if (step.contains("item")) {
        s.kind = StepKind::Item;
        s.control = Text(step, "item");
        s.index = Index(step);
    } else if (step.contains("wheel")) {
        if (!step["notches"].isDouble()) throw std::invalid_argument("notches takes a number");
        s.kind = StepKind::Wheel;
        s.control = Text(step, "wheel");
        s.notches = step["notches"].toInt();
    } else {
        throw std::invalid_argument("a step names no action");
    }
    return s;
}

bool TroughReachable(int position, int min, int max, int direction) {
    const long long room =
        direction > 0 ? static_cast<long long>(max) - position : static_cast<long long>(position) - min;
    return room * 10 >= static_cast<long long>(max) - min && room > 0;
}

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
