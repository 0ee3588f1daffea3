// The libFuzzer target of the tabbed calculator. The about box stays up while the actions after
// it arrive; one still up when they run out is closed with OK.

#include "FuzzTarget.h"
#include "SubnetInvariants.h"
#include "subnet/About.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

const fuzz::FuzzedProgram fuzz::kFuzzedProgram{
    .startUp = StartUp,
    .closeModal = [](controls::TForm&) { AboutBox->Application().Dispatch([] { AboutBox->OKButton->Click(); }); },
    .applyLink = [](std::string_view link) { ApplyLink(*SubnetForm, link); },
    .check = [](fuzz::Checker& check) { fuzz::CheckSubnet(*SubnetForm, check); },
    .checkEnd = [](fuzz::Checker& check) { fuzz::CheckSubnetLink(*SubnetForm, check); },
    .mostNesting = fuzz::kSubnetMostNesting,
};
