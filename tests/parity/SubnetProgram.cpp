// subnet's link, as subnet/main.cpp hands it to the binding.
#include "Program.h"
#include "subnet/Link.h"
#include "subnet/Main.h"

namespace parity {

std::string ProgramLink() { return LinkOf(*SubnetForm); }
void ApplyProgramLink(std::string_view link) { ApplyLink(*SubnetForm, link); }

}  // namespace parity
