#pragma once
// A link to a situation of the main window, as a page's address fragment or the command line
// gives it:
//
//     net=199.0.0.0&bits=2&host=199.0.0.77&subnet=2&page=details
//
// net and host are the two addresses, bits the subnet bits, subnet the subnet chosen on
// "Subnet Details", page "main" or "details". Every key may be left out.
//
// Applying a link plays the user: each value is typed over its spin edit's text and the focus
// leaves it, so every handler runs as after typing and the spin edits repair what is out of
// range as they repair it then. A key that is unknown or has no number where one belongs is
// skipped; the rest apply.
//
// A practice link (practice/PracticeLink.h) opens practice with its exercise or series
// instead; while practising, the window's link is the exercise's.

#include <string>
#include <string_view>

class TSubnetForm;

void ApplyLink(TSubnetForm& form, std::string_view text);

// The link of what the window shows, every key written.
std::string LinkOf(const TSubnetForm& form);
