// `subnet` in its real window under the monkey (see MonkeyRun.h).

#include "MonkeyRun.h"
#include "SubnetInvariants.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

TEST(SubnetMonkey, ThousandsOfRandomInputsKeepTheWindowSound) {
    monkey::Run({.startUp = [](controls::TApplication& app) { StartUp(app); },
                 .violations = [] { return fuzz::SubnetViolations(*SubnetForm); },
                 .mostNesting = fuzz::kSubnetMostNesting});
}
