// The libFuzzer target of the tabbed calculator: its actions and invariants; the about box is
// closed with OK as soon as it opens.

#include "FuzzTarget.h"
#include "SubnetActions.h"
#include "SubnetInvariants.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

const fuzz::FuzzedProgram fuzz::kFuzzedProgram{
    .startUp = StartUp,
    .answerModal = [](controls::TForm&) { AboutBox->OKButton->Click(); },
    .applyAction = [](fuzz::FuzzInput& input) { fuzz::ApplySubnetAction(input, *SubnetForm); },
    .violations = [] { return fuzz::SubnetViolations(*SubnetForm); },
    .mostNesting = fuzz::kSubnetMostNesting,
};
