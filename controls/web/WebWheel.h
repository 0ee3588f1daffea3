#pragma once
// A wheel event of the page as the model counts a turn (TWinControl::Wheel): eighths of a
// degree, 120 a mouse's notch, positive away from the user.

#include <string>

namespace controls::web {

// notches: the event's wheelDelta, which a notched mouse gives as 120 a notch, positive away
// from the user; taken where it is a whole number of notches. Otherwise the event says only its
// delta, positive towards the user, in the unit of its deltaMode: pixels (0), 1.2 each, as
// browsers scroll 100 pixels a notch; lines (1), 40 each; pages (2), 120 each. The texts are
// the page's numbers; what is no number, or no finite one, turns nothing, and a turn is held
// to a hundred notches either way, more than any wheel gives at once.
int WheelTurn(const std::string& notches, const std::string& delta, const std::string& deltaMode);

}  // namespace controls::web
