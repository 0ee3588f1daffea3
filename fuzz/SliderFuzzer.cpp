// libFuzzer target for the slider calculator: the input is a sequence of user actions on the
// started program without a window. After each action the window must keep its invariants,
// no handler may have failed, and the cascade must have stayed within its depth.

#include <cstddef>
#include <cstdint>

#include "HandlerNesting.h"
#include "SliderActions.h"
#include "SliderInvariants.h"
#include "Verdict.h"
#include "controls/HeadlessPlatform.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    controls::HeadlessPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    application.Run();
    fuzz::HandlerNesting nesting(application);
    fuzz::FuzzInput input(data, size);
    for (int action = 1; !input.Done(); ++action) {
        fuzz::ApplySliderAction(input);
        fuzz::Require(fuzz::SliderViolations(*Snform), platform.errors, nesting.TakeDeepest(), fuzz::kSliderMostNesting, action);
    }
    return 0;
}
