#pragma once
// A link to a situation of the main window, as a page's address fragment or the command line
// gives it:
//
//     ip=192.168.1.77&class=24&subnetted=1&bits=3
//
// ip is the address of the four octet bars, class the network class as its prefix (8, 16 or
// 24), subnetted 1 or 0 for the check box, bits the borrowed bits. Every key may be left out.
//
// Applying a link plays the user: the class's item is clicked, each bar's thumb is moved to
// its value, the check box is clicked if it is to change; a bar keeps a value within its
// range as it does under the thumb, and the borrowed bits apply only while subnetted, as the
// bar takes no input otherwise. A key that is unknown or has no number where one belongs,
// and a class or subnetted of another value, is skipped; the rest apply.

#include <string>
#include <string_view>

class TSnform;

void ApplyLink(TSnform& form, std::string_view text);

// The link of what the window shows; the borrowed bits only while subnetted, since only then
// are they shown.
std::string LinkOf(const TSnform& form);
