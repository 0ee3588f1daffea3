// The tabbed calculator, under the binding the build has. Its one optional argument is a link
// to apply once it has started (Link.h); DESKTOP_ID comes from the build.

#include <string_view>

#include "controls/Program.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

int main(int argc, char* argv[]) {
    return controls::RunProgram(argc, argv,
                                {.desktopId = DESKTOP_ID,
                                 .startUp = StartUpWithLink,
                                 .link = [] { return LinkOf(*SubnetForm); },
                                 .applyLink = [](std::string_view link) { ApplyLink(*SubnetForm, link); }});
}
