// The slider calculator in the page.

#include "controls/web/WebProgram.h"
#include "subnetslider/Startup.h"

int main() { return controls::web::RunProgram(StartUp); }
