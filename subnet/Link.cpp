#include "Link.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "Main.h"
#include "PracticeMode.h"
#include "controls/LinkText.h"

using controls::TApplication;
using controls::TSpinEdit;

namespace {

constexpr int kMainPage = 0;
constexpr int kDetailsPage = 1;
constexpr std::array<const char*, 2> kPageNames = {"main", "details"};

using Octets = std::array<TSpinEdit*, 4>;
Octets NetworkOctets(const TSubnetForm& f) { return {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3, f.IPSpinEdit4}; }
Octets HostOctets(const TSubnetForm& f) { return {f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3, f.HostSpinEdit4}; }

bool Shows(const TSpinEdit& spin, int value) { return spin.Text() == std::to_string(value); }

// Selects the whole text, types the number over it and leaves the field, each an event of its
// own. A field that shows the number already is not visited: leaving it could repair a text
// that the link meant to keep (the subnet's 0 after start-up).
void Type(TApplication& app, TSpinEdit& spin, int value) {
    if (Shows(spin, value)) return;
    const std::string text = std::to_string(value);
    app.Dispatch([&] { spin.EditText(text, static_cast<int>(text.size())); });
    app.Dispatch([&] { spin.FocusLost(); });
}

void TypeAddress(TApplication& app, const Octets& spins, const std::array<int, 4>& octets) {
    for (std::size_t i = 0; i < spins.size(); ++i) Type(app, *spins[i], octets[i]);
}

void TurnTo(TApplication& app, controls::TTabbedNotebook& notebook, int page) {
    app.Dispatch([&] { notebook.SetPageIndex(page); });
}

std::optional<int> PageNamed(const controls::TLinkFields& fields) {
    const auto found = fields.find("page");
    if (found == fields.end()) return std::nullopt;
    for (std::size_t i = 0; i < kPageNames.size(); ++i)
        if (found->second == kPageNames[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::array<int, 4> ValuesOf(const Octets& spins) {
    return {spins[0]->Value(), spins[1]->Value(), spins[2]->Value(), spins[3]->Value()};
}

}  // namespace

void ApplyLink(TSubnetForm& f, std::string_view text) {
    // A practice link opens practice, or nothing when its exercise does not hold.
    if (practice::ReadPracticeFields(text)) {
        if (const auto opened = practice::ReadSubnetPractice(text))
            std::visit([&](const auto& what) { f.Practice->Start(what); }, *opened);
        return;
    }
    const controls::TLinkFields fields = controls::ParseLinkFields(text);
    TApplication& app = f.Application();
    controls::TTabbedNotebook& notebook = *f.TabbedNotebook1;
    const int page = PageNamed(fields).value_or(notebook.PageIndex());
    // The addresses and the bits are on "Main", the subnet is on "Subnet Details": the user
    // turns to each page in turn, and last to the page the link names.
    if (const auto net = controls::LinkAddress(fields, "net")) {
        TurnTo(app, notebook, kMainPage);
        TypeAddress(app, NetworkOctets(f), *net);
    }
    if (const auto bits = controls::LinkNumber(fields, "bits")) {
        TurnTo(app, notebook, kMainPage);
        Type(app, *f.SubnetBitsSpinEdit, *bits);
    }
    if (const auto host = controls::LinkAddress(fields, "host")) {
        TurnTo(app, notebook, kMainPage);
        TypeAddress(app, HostOctets(f), *host);
    }
    if (const auto subnet = controls::LinkNumber(fields, "subnet");
        subnet && !Shows(*f.SelectASubnetSpinEdit, *subnet)) {
        TurnTo(app, notebook, kDetailsPage);
        Type(app, *f.SelectASubnetSpinEdit, *subnet);
    }
    TurnTo(app, notebook, page);
}

std::string LinkOf(const TSubnetForm& f) {
    if (f.Practice && f.Practice->Active()) return f.Practice->Link();
    const int page = f.TabbedNotebook1->PageIndex();
    return controls::JoinLinkFields({
        {"net", controls::AddressText(ValuesOf(NetworkOctets(f)))},
        {"bits", std::to_string(f.SubnetBitsSpinEdit->Value())},
        {"host", controls::AddressText(ValuesOf(HostOctets(f)))},
        {"subnet", std::to_string(f.SelectASubnetSpinEdit->Value())},
        {"page", kPageNames.at(static_cast<std::size_t>(page))},
    });
}
