#include "Spoken.h"

#include "SpinEdit.h"

namespace controls {

namespace {

constexpr const char* kNothingToChoose = "nothing to choose";

}  // namespace

TSpokenRange SpokenRange(const TSpinEdit& spin) {
    if (spin.MinValue() <= spin.MaxValue()) return {spin.MinValue(), spin.MaxValue(), {}};
    return {spin.Value(), spin.Value(), kNothingToChoose};
}

}  // namespace controls
