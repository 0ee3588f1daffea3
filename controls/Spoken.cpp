#include "Spoken.h"

#include "Control.h"
#include "SpinEdit.h"

namespace controls {

namespace {

constexpr const char* kFollows = " follows ";
constexpr const char* kNothingToChoose = "nothing to choose";

// A name's trailing blanks are layout ("Subnet Mask "), not words to join.
std::string Trimmed(std::string name) {
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace

std::string FollowsText(const TControl& field, const TControl& followed) {
    return Trimmed(field.AccessibleName()) + kFollows + Trimmed(followed.AccessibleName());
}

TSpokenRange SpokenRange(const TSpinEdit& spin) {
    if (spin.MinValue() <= spin.MaxValue()) return {spin.MinValue(), spin.MaxValue(), {}};
    return {spin.Value(), spin.Value(), kNothingToChoose};
}

}  // namespace controls
