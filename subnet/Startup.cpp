#include "Startup.h"

#include <string_view>
#include <utility>

#include "About.h"
#include "Link.h"
#include "Main.h"
#include "Subrtns.h"
#include "controls/Translation.h"
#include "practice/Texts.h"

void StartUp(controls::TApplication& application) {
    // Practice's texts are shown through the same lookup as the windows'.
    practice::texts::SetTranslator([](std::string_view context, std::string_view text) {
        return controls::Translate(context, text);
    });
    application.SetTitle(NC_("Application", "Subnet Calculator"));
    application.CreateForm(SubnetForm);
    application.CreateForm(AboutBox);
    application.CreateForm(GeneralSubroutines);
}

void StartUpWithLink(controls::TApplication& application, std::string link) {
    StartUp(application);
    if (link.empty()) return;
    // After FormShow, on the first showing only: the main window is never shown again, but a
    // link is a start-up's, not a showing's.
    SubnetForm->OnShow = [formShow = std::move(SubnetForm->OnShow),
                          link = std::move(link)](controls::TObject& sender) mutable {
        if (formShow) formShow(sender);
        if (!link.empty()) ApplyLink(*SubnetForm, std::exchange(link, {}));
    };
}
