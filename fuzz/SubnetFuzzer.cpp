// The libFuzzer target of the tabbed calculator: its actions and invariants. The about box stays
// up while the actions after it arrive; one still up when they run out is closed with OK.

#include "FuzzTarget.h"
#include "SubnetActions.h"
#include "SubnetInvariants.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

const fuzz::FuzzedProgram fuzz::kFuzzedProgram{
    .startUp = StartUp,
    .closeModal = [](controls::TForm&) { fuzz::CloseAboutBox(); },
    .applyAction = [](fuzz::FuzzInput& input) { fuzz::ApplySubnetAction(input, *SubnetForm); },
    .violations = [] { return fuzz::SubnetViolations(*SubnetForm); },
    .mostNesting = fuzz::kSubnetMostNesting,
};
