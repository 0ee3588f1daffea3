#include "Startup.h"

#include "About.h"
#include "Main.h"
#include "Subrtns.h"

void StartUp(controls::TApplication& application) {
    application.SetTitle("Subnet Calculator");
    application.CreateForm(SubnetForm);
    application.CreateForm(AboutBox);
    application.CreateForm(GeneralSubroutines);
}
