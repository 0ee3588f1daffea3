#include "Startup.h"

#include <string_view>
#include <utility>

#include "Link.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "controls/Translation.h"
#include "practice/Texts.h"

void StartUp(controls::TApplication& application) {
    // Practice's texts are shown through the same lookup as the windows'.
    practice::texts::SetTranslator([](std::string_view context, std::string_view text) {
        return controls::Translate(context, text);
    });
    application.SetTitle(NC_("Application", "Subnet Calculator"));
    application.CreateForm(Snform);
    application.CreateForm(BriefHelp);
    application.CreateForm(aboutform);
}

void StartUpWithLink(controls::TApplication& application, std::string link) {
    StartUp(application);
    if (link.empty()) return;
    // On the first showing only: a link is a start-up's, not a showing's.
    Snform->OnShow = [onShow = std::move(Snform->OnShow), link = std::move(link)](controls::TObject& sender) mutable {
        if (onShow) onShow(sender);
        // The exchange empties the captured link before it is applied, so later showings find
        // nothing to do; this is why the lambda is mutable.
        if (!link.empty()) ApplyLink(*Snform, std::exchange(link, {}));
    };
}
