// The page's program: the page's window system under the model, the views, and start-up's
// end; the browser then runs the events, and the program lives until the page starts it again
// (a new instance) or goes. The link is the page's address's fragment, which the module is
// given as its argument; the address then follows what the windows show, and a link given to
// it later is applied alike.
#include "controls/Program.h"

#include "WebDom.h"
#include "WebJson.h"
#include "WebLink.h"
#include "WebPage.h"
#include "WebPlatform.h"
#include "WebWindows.h"
#include "controls/Translation.h"

namespace controls {

namespace {

// The page's own words around the windows, which its script shows by their English: each sent
// to it translated, before any window is made.
constexpr const char* kPageTexts[] = {
    NC_NOOP("Page", "Close"),                   // a window's close box, for a screen reader
    NC_NOOP("Page", "Up"),                      // a spin edit's buttons
    NC_NOOP("Page", "Down"),
    NC_NOOP("Page", "The program has ended."),  // and the offer to start it again
    NC_NOOP("Page", "Start it again"),
    NC_NOOP("Page", "The program stopped: "),   // before what stopped it
    // The pages' titles and descriptions (web/CMakeLists.txt), which the page shows translated
    // once the program starts: one page serves every language.
    NC_NOOP("Page", "Subnet Calculator — tabbed"),
    NC_NOOP("Page", "A tabbed calculator for learning and checking classful IPv4 subnetting: the class, the subnet mask, the counts of subnets and hosts, a host address split in two, and every address of a subnet."),
    NC_NOOP("Page", "Subnet Calculator — sliders"),
    NC_NOOP("Page", "A slider calculator for learning classful IPv4 subnetting: an address on four scroll bars, its class and subnet mask, and the borrowed bits that split it into a subnet and a host."),
};

std::string PageTexts() {
    web::TJson texts;
    for (const char* text : kPageTexts) texts.Add(text, Translate("Page", text));
    return texts.Text();
}

}  // namespace

int RunProgram(int argc, char* argv[], const TProgram& program) {
    // They outlive main(): the page keeps calling into them. Never destroyed, so the views
    // never outlive the forms.
    // The language the page chose, read before any window is made; a catalogue that does not
    // read leaves the design's English, and the page says which it shows.
    auto [language, bytes] = web::dom::Catalogue();
    std::optional<TCatalogue> catalogue = TCatalogue::Read(bytes);
    SetTranslation(catalogue ? language : "en", std::move(catalogue));
    web::dom::SetLanguage(TranslationLanguage(), PageTexts());
    static web::WebPlatform platform;
    static TApplication application(platform);
    web::WebPage::Current().SetApplication(&application);
    const std::string link = argc > 1 ? std::string(argv[1]) : std::string();
    program.startUp(application, link);
    web::KeepAddressLink(application, link, program.link, program.applyLink);
    static const auto views = web::BuildWindows(application);
    application.Run();
    return 0;
}

}  // namespace controls
