#pragma once
// What must hold on the tabbed calculator's main window once a handler has finished, whatever
// the user did before. Worked out here on their own, not with the program's routines.

#include <string>
#include <vector>

#include "Checker.h"
#include "subnet/Main.h"

namespace fuzz {

// How deeply handlers may nest: a network octet's handler, its own repair, the subnet bits,
// and a host octet's handler, which sets the next host octet, and so on to octet 4.
inline constexpr int kSubnetMostNesting = 8;

// One line for every rule the window breaks; none for a sound window.
std::vector<std::string> SubnetViolations(const TSubnetForm& form);
// The same rules, added to a checker.
void CheckSubnet(const TSubnetForm& form, Checker& check);
// The window's link, read back, gives the window's own figures and page.
void CheckSubnetLink(const TSubnetForm& form, Checker& check);

}  // namespace fuzz
