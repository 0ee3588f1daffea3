/*
 * Creates the forms and, given a link, wraps the main form's show handler, which needs that form
 * to exist first.
 */
#include "Startup.h"

#include <utility>

#include "Link.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

void StartUp(controls::TApplication& application) {
    application.SetTitle("Subnet Calculator");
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
