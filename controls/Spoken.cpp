#include "Spoken.h"

#include "Control.h"
#include "Edit.h"
#include "SpinEdit.h"

namespace controls {

namespace {

constexpr const char* kFollows = " follows ";
constexpr const char* kNothingToChoose = "nothing to choose";
constexpr const char* kNameValue = ": ";

// A name's trailing blanks are layout ("Subnet Mask "), not words to join.
std::string Trimmed(std::string name) {
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string Stripped(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string FollowsText(const TControl& field, const TControl& followed) {
    return Trimmed(field.AccessibleName()) + kFollows + Trimmed(followed.AccessibleName());
}

TSpokenRange SpokenRange(const TSpinEdit& spin) {
    if (spin.MinValue() <= spin.MaxValue()) return {spin.MinValue(), spin.MaxValue(), {}};
    return {spin.Value(), spin.Value(), kNothingToChoose};
}

TSpokenResult SpokenResult(const TControl& result) {
    const auto* field = dynamic_cast<const TCustomEdit*>(&result);
    std::string value = Stripped(field ? field->Text() : result.Caption());
    const std::string name = Stripped(result.AccessibleName());
    if (name.empty()) return {value, value};
    return {value, name + kNameValue + value};
}

}  // namespace controls
