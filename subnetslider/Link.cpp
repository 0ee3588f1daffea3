/*
 * Turns link text into the clicks and thumb moves a user would make on the window, and turns the
 * window's settings back into such text. Both directions share the class prefix table and the
 * octet bar order, so what LinkOf writes, ApplyLink can read. Practice links take a separate path
 * through the form's practice mode.
 */
#include "Link.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "PracticeMode.h"
#include "Unit1.h"
#include "practice/SliderTask.h"
#include "controls/LinkText.h"

using controls::TApplication;
using controls::TCheckBoxState;
using controls::TScrollBar;

namespace {

// The class radio group's items, by their prefixes.
constexpr std::array<int, 3> kClassPrefixes = {8, 16, 24};

using Octets = std::array<TScrollBar*, 4>;
Octets OctetBars(const TSnform& f) { return {f.FirstOctet, f.SecondOctet, f.thirdoctet, f.FourthOctet}; }

// Gives the radio item whose prefix the link names: class=24 gives item 2, while class=20 or no
// number gives none.
std::optional<int> ClassItem(const controls::TLinkFields& fields) {
    const auto prefix = controls::LinkNumber(fields, "class");
    for (std::size_t i = 0; prefix && i < kClassPrefixes.size(); ++i)
        if (*prefix == kClassPrefixes[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<bool> Subnetted(const controls::TLinkFields& fields) {
    const auto on = controls::LinkNumber(fields, "subnetted");
    // An empty optional equals neither 0 nor 1, so a missing value falls through and is never
    // dereferenced.
    if (on == 0 || on == 1) return *on == 1;
    return std::nullopt;
}

bool Checked(const TSnform& f) { return f.Subnetted->State() == TCheckBoxState::cbChecked; }

void MoveThumb(TApplication& app, TScrollBar& bar, int position) {
    app.Dispatch([&] { bar.Track(position); });
}

}  // namespace

void ApplyLink(TSnform& f, std::string_view text) {
    // A practice link opens practice, or nothing when its task does not hold.
    if (practice::ReadPracticeFields(text)) {
        if (const auto opened = practice::ReadSliderPractice(text))
            std::visit([&](const auto& what) { f.Practice->Start(what); }, *opened);
        // Returns even when nothing was opened, so a practice link's fields never move the
        // sliders.
        return;
    }
    const controls::TLinkFields fields = controls::ParseLinkFields(text);
    TApplication& app = f.Application();
    // The class first: it sets the range of the first octet.
    if (const auto item = ClassItem(fields)) app.Dispatch([&] { f.ClassSelect->ClickItem(*item); });
    if (const auto ip = controls::LinkAddress(fields, "ip")) {
        const Octets bars = OctetBars(f);
        for (std::size_t i = 0; i < bars.size(); ++i) MoveThumb(app, *bars[i], (*ip)[i]);
    }
    // Clicked only on a difference, since a click flips the box; it precedes the bits, whose bar
    // takes input only while subnetted.
    if (const auto on = Subnetted(fields); on && *on != Checked(f)) app.Dispatch([&] { f.Subnetted->Click(); });
    if (const auto bits = controls::LinkNumber(fields, "bits")) MoveThumb(app, *f.BorrowedBits, *bits);
}

std::string LinkOf(const TSnform& f) {
    // While practising, the link is the task's, so the slider positions stay out of it.
    if (f.Practice && f.Practice->Active()) return f.Practice->Link();
    const Octets bars = OctetBars(f);
    std::vector<std::pair<std::string, std::string>> fields = {
        {"ip",
         controls::AddressText({bars[0]->Position(), bars[1]->Position(), bars[2]->Position(), bars[3]->Position()})}};
    const int item = f.ClassSelect->ItemIndex();
    // An item outside the table, such as -1 for no choice, leaves the class key out instead of
    // indexing past the array.
    if (item >= 0 && item < static_cast<int>(kClassPrefixes.size()))
        fields.emplace_back("class", std::to_string(kClassPrefixes[static_cast<std::size_t>(item)]));
    fields.emplace_back("subnetted", Checked(f) ? "1" : "0");
    if (Checked(f)) fields.emplace_back("bits", std::to_string(f.BorrowedBits->Position()));
    return controls::JoinLinkFields(fields);
}
