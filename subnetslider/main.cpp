// The slider calculator, under the binding the build has. Its one optional argument is a link
// to apply once it has started (Link.h); DESKTOP_ID comes from the build.

#include <string_view>

#include "controls/Program.h"
#include "subnetslider/Link.h"
#include "subnetslider/Startup.h"
#include "subnetslider/Unit1.h"

int main(int argc, char* argv[]) {
    return controls::RunProgram(argc, argv,
                                {.desktopId = DESKTOP_ID,
                                 .startUp = StartUpWithLink,
                                 .link = [] { return LinkOf(*Snform); },
                                 .applyLink = [](std::string_view link) { ApplyLink(*Snform, link); }});
}
