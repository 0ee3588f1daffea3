// The tabbed calculator in the page.

#include "controls/web/WebProgram.h"
#include "subnet/Startup.h"

int main() { return controls::web::RunProgram(StartUp); }
