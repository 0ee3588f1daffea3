/*
 * Builds the words a screen reader is told about fields, spin ranges and a window's main results.
 * ResultLines sends a TResultReader through the containers in reading order, and SpokenResult
 * turns each showing main result into a value and a line. Members of a named group are folded into
 * one line, so the reader's maps must last for the whole walk.
 */
#include "Spoken.h"

#include "Control.h"
#include "Edit.h"
#include "SpinEdit.h"
#include "Translation.h"

#include <map>

namespace controls {

namespace {

constexpr const char* kFollows = NC_NOOP("Spoken", " follows ");
constexpr const char* kNothingToChoose = NC_NOOP("Spoken", "nothing to choose");
constexpr const char* kNameValue = ": ";

// A name's trailing blanks are layout ("Subnet Mask "), not words to join.
std::string Trimmed(std::string name) {
    // For an empty or all-blank name the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string Stripped(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct TResultReader {
    std::vector<TResultLine> lines;
    std::map<const TResultGroup*, int> groups;
    // A named group's line, by the group; its members' values so far.
    std::map<const TResultGroup*, std::pair<std::size_t, std::vector<std::string>>> joined;

    void Read(const TWinControl& container) {
        for (const TControl* child : container.ReadingOrder()) {
            // A hidden container is skipped with all it holds.
            if (!child->Showing()) continue;
            if (child->MainResult()) Add(*child);
            if (const auto* inner = dynamic_cast<const TWinControl*>(child)) Read(*inner);
        }
    }

    void Add(const TControl& result) {
        const TSpokenResult spoken = SpokenResult(result);
        const TResultGroup* group = result.ResultGroup();
        if (!group) {
            lines.push_back({result.Name(), spoken.line, 0});
            return;
        }
        // The size is read before the insertion, so the first group gets 1; a group met again
        // keeps its number.
        const int number = groups.try_emplace(group, static_cast<int>(groups.size()) + 1).first->second;
        if (group->name.empty()) {
            lines.push_back({result.Name(), spoken.line, number});
            return;
        }
        // Remembers the index of the line pushed next, which holds the group's place; an index
        // stays valid as lines grows.
        auto [at, first] = joined.try_emplace(group, lines.size(), std::vector<std::string>{});
        if (first) lines.push_back({group->name, {}, number});
        auto& [index, values] = at->second;
        values.push_back(spoken.value);
        // Rebuilt whole for each member: name "IP", separator "." and values 10, 0 give "IP:
        // 10.0".
        std::string line = group->name + kNameValue;
        for (std::size_t i = 0; i < values.size(); ++i) line += (i ? group->separator : "") + values[i];
        lines[index].line = std::move(line);
    }
};

}  // namespace

std::string FollowsText(const TControl& field, const TControl& followed) {
    return Trimmed(field.AccessibleName()) + Translate("Spoken", kFollows) + Trimmed(followed.AccessibleName());
}

TSpokenRange SpokenRange(const TSpinEdit& spin) {
    if (spin.MinValue() <= spin.MaxValue()) return {spin.MinValue(), spin.MaxValue(), {}};
    // With min 1, max 0 and value 1 the range is 1 to 1.
    return {spin.Value(), spin.Value(), Translate("Spoken", kNothingToChoose)};
}

std::string OwnName(const TControl& control) {
    const std::string name = control.AccessibleName();
    return name == control.Caption() ? std::string() : name;
}

TSpokenResult SpokenResult(const TControl& result) {
    const auto* field = dynamic_cast<const TCustomEdit*>(&result);
    std::string value = Stripped(field ? field->Text() : result.Caption());
    const std::string name = Stripped(result.AccessibleName());
    if (name.empty()) return {value, value};
    return {value, name + kNameValue + value};
}

std::vector<TResultLine> ResultLines(const TWinControl& window) {
    TResultReader reader;
    reader.Read(window);
    // A member of a local is not moved implicitly; without std::move the lines would be copied.
    return std::move(reader.lines);
}

}  // namespace controls
