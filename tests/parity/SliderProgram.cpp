// subnetslider's link, as subnetslider/main.cpp hands it to the binding.
#include "Program.h"
#include "subnetslider/Link.h"
#include "subnetslider/Unit1.h"

namespace parity {

std::string ProgramLink() { return LinkOf(*Snform); }
void ApplyProgramLink(std::string_view link) { ApplyLink(*Snform, link); }

}  // namespace parity
