// `subnetslider` in its real windows under the monkey (see MonkeyRun.h).

#include "MonkeyRun.h"
#include "SliderInvariants.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

TEST(SliderMonkey, ThousandsOfRandomInputsKeepTheWindowsSound) {
    monkey::Run({.startUp = [](controls::TApplication& app) { StartUp(app); },
                 .violations = [] { return fuzz::SliderViolations(*Snform); },
                 .mostNesting = fuzz::kSliderMostNesting});
}
