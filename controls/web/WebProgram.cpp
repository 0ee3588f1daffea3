#include "WebProgram.h"

#include "WebPage.h"
#include "WebPlatform.h"
#include "WebWindows.h"

namespace controls::web {

int RunProgram(int argc, char* argv[], void (*startUp)(TApplication&, std::string argument)) {
    // They outlive main(): the page keeps calling into them. Never destroyed, so the views
    // never outlive the forms.
    static WebPlatform platform;
    static TApplication application(platform);
    WebPage::Current().SetApplication(&application);
    startUp(application, argc > 1 ? std::string(argv[1]) : std::string());
    static const auto views = BuildWindows(application);
    application.Run();
    return 0;
}

}  // namespace controls::web
