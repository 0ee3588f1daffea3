// The tabbed calculator in the page. The page hands over its address's fragment as the one
// argument: a link to apply once the program has started (Link.h); the page's address then
// follows what the window shows, and a link the user gives the address later is applied alike.

#include <string>
#include <string_view>

#include "controls/web/WebLink.h"
#include "controls/web/WebProgram.h"
#include "subnet/Link.h"
#include "subnet/Main.h"
#include "subnet/Startup.h"

namespace {

void StartUpFromAddress(controls::TApplication& application, std::string link) {
    StartUpWithLink(application, link);
    controls::web::KeepAddressLink(
        application, link, [] { return LinkOf(*SubnetForm); },
        [](std::string_view text) { ApplyLink(*SubnetForm, text); });
}

}  // namespace

int main(int argc, char* argv[]) { return controls::web::RunProgram(argc, argv, StartUpFromAddress); }
