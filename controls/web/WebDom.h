#pragma once
// The page's side of the binding, as the C++ side calls it: the one place that talks to the
// page's script (controls.js). Elements are known by the id of the control's view.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace controls::web::dom {

// A new element of a kind (as controls.js knows them) inside the element parentId, 0 being
// the desktop the windows stand on.
void Create(int id, int parentId, const char* kind, const std::string& name);
// Each element shows its state, a JSON object of its placement and its kind's own fields;
// states is a JSON array of [id, changes] pairs, shown in order, changes being the fields that
// differ from what the element was given before (every field the first time).
void Show(const std::string& states);
void Beep();
// The text a cut in a field gives, which the page puts on the clipboard in the cut event that
// asked for it.
void Clipboard(const std::string& text);
// Said to a screen reader at once, through the page's polite live region.
void Announce(const std::string& text);
void ShowError(const std::string& message);
// The program has ended: the page says so and offers to start it again.
void Ended();
// Start-up has run: the main window is shown and its OnShow done.
void Ready();
// The page keeps its address to the program's link from now on and hands the program the
// links the user gives it (WebLink.h); given is the link the program was started with.
void KeepLink(const std::string& given);
// The link of what the program shows: the address takes it a little later, or at once when
// now (a link given by the user has been applied, or the program has ended).
void ShowLink(const std::string& link, bool now);
// The width of text in a CSS font, in whole CSS pixels rounded up.
int MeasureText(const std::string& text, const std::string& cssFont);
// The decimal separator of the browser's language.
char32_t DecimalSeparator();
// The seed a test fixed before the page loaded (globalThis.controlsTestSeed, the digits of a
// whole number as a string), or none.
std::optional<std::uint64_t> TestSeed();
// The page's viewport, width and height in CSS pixels, what a scroll bar of the page leaves.
std::pair<int, int> Viewport();
// The language the page chose and the bytes of its catalogue, as fetched (empty for English).
std::pair<std::string, std::string> Catalogue();
// The language the page is shown in, for <html lang>, and its own words in it: a JSON object
// from each English text to its translation.
void SetLanguage(const std::string& language, const std::string& texts);

}  // namespace controls::web::dom
