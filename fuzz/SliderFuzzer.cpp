// The libFuzzer target of the slider calculator: its actions and invariants; it opens no modal
// form.

#include "FuzzTarget.h"
#include "SliderActions.h"
#include "SliderInvariants.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

const fuzz::FuzzedProgram fuzz::kFuzzedProgram{
    .startUp = StartUp,
    .closeModal = nullptr,
    .applyAction = fuzz::ApplySliderAction,
    .violations = [] { return fuzz::SliderViolations(*Snform); },
    .mostNesting = fuzz::kSliderMostNesting,
};
