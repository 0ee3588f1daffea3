// libFuzzer target for the tabbed calculator: the input is a sequence of user actions on the
// started program without a window. After each action the window must keep its invariants,
// no handler may have failed, and the cascade must have stayed within its depth.

#include <cstddef>
#include <cstdint>

#include "HandlerNesting.h"
#include "SubnetActions.h"
#include "SubnetInvariants.h"
#include "Verdict.h"
#include "controls/HeadlessPlatform.h"
#include "subnet/About.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    controls::HeadlessPlatform platform;
    platform.onModal = [](controls::TForm&) { AboutBox->OKButton->Click(); };
    controls::TApplication application(platform);
    StartUp(application);
    application.Run();
    fuzz::HandlerNesting nesting(application);
    fuzz::FuzzInput input(data, size);
    for (int action = 1; !input.Done(); ++action) {
        fuzz::ApplySubnetAction(input, *SubnetForm);
        fuzz::Require(fuzz::SubnetViolations(*SubnetForm), platform.errors, nesting.TakeDeepest(), fuzz::kSubnetMostNesting, action);
    }
    return 0;
}
