#include "Startup.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

void StartUp(controls::TApplication& application) {
    application.SetTitle("Subnet Calculator");
    application.CreateForm(Snform);
    application.CreateForm(BriefHelp);
    application.CreateForm(aboutform);
}
