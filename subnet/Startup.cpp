#include "Startup.h"

#include <utility>

#include "About.h"
#include "Link.h"
#include "Main.h"
#include "Subrtns.h"

void StartUp(controls::TApplication& application) {
    application.SetTitle("Subnet Calculator");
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
