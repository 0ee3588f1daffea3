#pragma once
// The page's address kept to the link of what the program shows: its fragment is replaced
// (history.replaceState, so no entry is added to the history) whenever the link has changed,
// and copying the address shares the window as it is.

#include <functional>
#include <string>

namespace controls::web {

// link works out the program's link from its controls. Kept from the end of start-up on: a
// link the page was opened with stays as it was given until the user changes something.
void KeepAddressLink(std::function<std::string()> link);

}  // namespace controls::web
