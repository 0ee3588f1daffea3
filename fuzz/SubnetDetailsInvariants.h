#pragma once
// What the "Subnet Details" page must show while it is in front: the status line and every row
// of the list of the chosen subnet, worked out here from the network octets, the subnet bits
// and the choice.

#include "Checker.h"
#include "subnet/Main.h"

namespace fuzz {

void CheckSubnetDetails(const TSubnetForm& form, Checker& check);

}  // namespace fuzz
