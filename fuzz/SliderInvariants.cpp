/*
 * Works out afresh what the slider window's labels, colours and link should be from the bar
 * positions, the class and the check box, and hands each comparison to a Checker, which gathers
 * the broken rules. CheckSlider tests the octets first, since they need no class, then uses the
 * selected class to pick the ClassRule that the mask, count and portion checks share, and ends
 * with the window size and practice. CheckSliderLink is a separate pass that parses the window's
 * link and compares it with the same controls. The form is taken as const throughout, so checking
 * does not change what is judged.
 */
#include "SliderInvariants.h"

#include <algorithm>
#include <bitset>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "Checker.h"
#include "controls/LinkText.h"
#include "practice/SliderTask.h"
#include "subnetslider/Link.h"
#include "subnetslider/PracticeMode.h"

using controls::TLabel;
using controls::TScrollBar;

namespace fuzz {

namespace {

using controls::TCheckBoxState;
using controls::TColor;

// The four numbers hang together: mostBorrowed is HostBits() less 2, so that two host bits remain.
// With 8 network bits there are 24 host bits, of which 22 can be borrowed.
struct ClassRule {
    int firstOctetMin, firstOctetMax, mostBorrowed, networkBits;
    int HostBits() const { return 32 - networkBits; }
};
// Indexed by ClassSelect's ItemIndex, so the rows must stay in the order of its items.
constexpr ClassRule kRules[] = {{1, 126, 22, 8}, {128, 191, 14, 16}, {192, 223, 6, 24}};

// 2 to the n, and 1 for n of 0 or less. The bars keep n within 0 .. 24; the cap only keeps a
// broken bar from overflowing the products below.
std::int64_t PowerOfTwo(int n) { return n <= 0 ? 1 : std::int64_t{1} << std::min(n, 30); }

// Leading zeros are kept, so 5 gives "00000101"; the portions are later cut from such text by
// position.
std::string Bits8(int v) { return std::bitset<8>(static_cast<unsigned>(v)).to_string(); }

// False for an empty string as well as for all zeros or all ones, so callers that must tell these
// apart look further.
bool HasBothDigits(const std::string& bits) {
    return bits.find('0') != std::string::npos && bits.find('1') != std::string::npos;
}

// std::stoull throws on an empty string, so an empty portion is read as "0". Leading zeros go:
// "010" gives "2".
std::string Number(const std::string& bits) { return bits.empty() ? "0" : std::to_string(std::stoull(bits, nullptr, 2)); }

void CheckOctets(const TSnform& f, Checker& check) {
    const struct {
        const TScrollBar* bar;
        const TLabel *dec, *bin;
    } octets[] = {{f.FirstOctet, f.oct1dec, f.oct1bin}, {f.SecondOctet, f.oct2dec, f.oct2bin},
                  {f.thirdoctet, f.oct3dec, f.oct3bin}, {f.FourthOctet, f.oct4dec, f.oct4bin}};
    for (const auto& o : octets) {
        check.Expect(o.dec->Caption() == std::to_string(o.bar->Position()), o.dec->Name(), " shows its octet");
        check.Expect(o.bin->Caption() == Bits8(o.bar->Position()), o.bin->Name(), " shows its octet in binary");
    }
}

// The range labels are compared with the bar's own limits, which the line before has compared with
// the rule. Borrowing starts at 2 because one bit would make 2 subnets, and taking off the two
// unusable ones leaves none.
void CheckClass(const TSnform& f, const ClassRule& rule, Checker& check) {
    check.Expect(f.FirstOctet->Min() == rule.firstOctetMin && f.FirstOctet->Max() == rule.firstOctetMax,
                 "the first octet keeps to the class's range");
    check.Expect(f.oct1min->Caption() == std::to_string(f.FirstOctet->Min()) &&
                     f.oct1max->Caption() == std::to_string(f.FirstOctet->Max()),
                 "oct1min and oct1max show the first octet's range");
    check.Expect(f.BorrowedBits->Min() == 2 && f.BorrowedBits->Max() == rule.mostBorrowed,
                 "the borrowed bits keep to the class's range");
    check.Expect(f.bmin->Caption() == "2" && f.bmax->Caption() == std::to_string(rule.mostBorrowed),
                 "bmin and bmax show the borrowed bits' range");
    check.Expect(f.borrowed->Caption() == " Bits Borrowed = " + std::to_string(f.BorrowedBits->Position()),
                 "borrowed shows the borrowed bits");
}

// For networkBits 24 with 3 bits borrowed and the box checked, the mask has 27 ones and sn4d reads
// 224; there are 8 subnets (6 usable), 32 hosts (30 usable) and 6 * 30 = 180 usable hosts in all.
// Unchecked, the mask falls back to 24 ones and the hosts to 256, but the subnets stay 8, so the
// total is 6 * 254 = 1524.
void CheckMaskAndCounts(const TSnform& f, const ClassRule& rule, Checker& check) {
    const bool on = f.Subnetted->State() == TCheckBoxState::cbChecked;
    const int borrowed = f.BorrowedBits->Position();
    // Within the class's limits this is at most 30, so the unsigned 32 - ones below cannot wrap
    // round.
    const auto ones = static_cast<std::size_t>(rule.networkBits + (on ? borrowed : 0));
    const std::string mask = std::string(ones, '1') + std::string(32 - ones, '0');
    const TLabel* bytes[] = {f.sn1, f.sn2, f.sn3, f.sn4};
    const TLabel* decimals[] = {f.sn1d, f.sn2d, f.sn3d, f.sn4d};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string byte = mask.substr(8 * i, 8);
        check.Expect(bytes[i]->Caption() == byte, bytes[i]->Name(), " matches the class, the borrowed bits and the check box");
        // Captions are compared exactly, so the four spaces before the first decimal are part of
        // what is expected.
        check.Expect(decimals[i]->Caption() == (i == 0 ? "    " : "") + Number(byte), decimals[i]->Name(), " is its byte in decimal");
    }
    // The subnets go by the bar whether or not subnetting is on; the hosts by the bits it leaves.
    const std::int64_t subnets = PowerOfTwo(borrowed);
    const std::int64_t hosts = PowerOfTwo(rule.HostBits() - (on ? borrowed : 0));
    // The values are 64-bit because the last product can near 2^46: 22 borrowed bits with the box
    // unchecked still leave 24 host bits. The captions' trailing spaces and differing spellings
    // count in the comparison.
    const struct {
        const TLabel *title, *count;
        const char* caption;
        std::int64_t value;
    } counts[] = {
        {f.totalsubnets, f.totalsubnetsno, "Total number of subnets", subnets},
        {f.usablesubnets, f.useablesubnetsno, "Usable subnets                    ", subnets - 2},
        {f.totalhosts, f.totalhostsno, "Number of hosts per network", hosts},
        {f.usablehosts, f.usablehostsno, "Useable hosts per network", hosts - 2},
        {f.totalusablehosts, f.totalusablehostsno, "Total Usable hosts ", (subnets - 2) * (hosts - 2)},
    };
    for (const auto& c : counts) {
        check.Expect(c.title->Caption() == c.caption, c.title->Name(), " names its count");
        check.Expect(c.count->Caption() == std::to_string(c.value), c.count->Name(),
                     " follows the borrowed bits and the host bits");
    }
    const controls::TControl* subnetting[] = {f.bmin, f.bmax, f.borrowed, f.subnetportion, f.hostportion, f.Status};
    for (const controls::TControl* c : subnetting)
        check.Expect(c->Visible() == on, c->Name(), " shows exactly while subnetting is on");
    check.Expect(f.BorrowedBits->Enabled() == on, "the borrowed bits move only while subnetting is on");
}

// Splits the class's host bits at the borrowed bits. With 8 host bits, a fourth octet of 77
// (01001101) and 3 borrowed, the subnet is 010, number 2, and the host 01101, number 13. This runs
// whether or not subnetting is on, so the hidden portions must be right too.
void CheckPortions(const TSnform& f, const ClassRule& rule, Checker& check) {
    const std::string octets = f.oct2bin->Caption() + f.oct3bin->Caption() + f.oct4bin->Caption();
    // Takes the digits from the right end of the 24: all of them for 24 host bits, the last 16 or
    // the last 8 for the other classes.
    const std::string address = octets.substr(octets.size() - static_cast<std::size_t>(rule.HostBits()));
    const std::string& subnet = f.subnetportion->Caption();
    const std::string& host = f.hostportion->Caption();
    check.Expect(subnet + host == address, "the two portions together are the class's host bits");
    // The joined text alone would pass with the split in any place; the length pins it down.
    check.Expect(subnet.size() == static_cast<std::size_t>(f.BorrowedBits->Position()),
                 "the subnet portion is as long as the borrowed bits");

    // The all-zeros and all-ones subnets are the two that CheckMaskAndCounts takes off the total.
    const bool usable = HasBothDigits(subnet);
    const TColor subnetColour = usable ? f.Color() : TColor{0x8080FF};
    check.Expect(f.thissubnet->Color() == subnetColour && f.subnetportion->Color() == subnetColour,
                 "the subnet line is light red exactly for a subnet of all zeros or all ones");
    check.Expect(f.thissubnet->Caption() == "Subnet number " + Number(subnet) + (usable ? "" : " not a useable subnet "),
                 "thissubnet names the subnet");

    // Three cases: 00000 is the network address, 11111 the broadcast address, and a mix such as
    // 01101 a host number. The search for '0' is what separates the first two, as HasBothDigits is
    // false for both.
    const bool network = !HasBothDigits(host) && host.find('0') != std::string::npos;
    const TColor hostColour = HasBothDigits(host) ? f.Color() : network ? controls::clAqua : controls::clYellow;
    const std::string hostLine = HasBothDigits(host) ? "Host number " + Number(host)
                                 : network           ? "Network address "
                                                     : "Broadcast address ";
    check.Expect(f.thishost->Color() == hostColour && f.hostportion->Color() == hostColour,
                 "the host line is aqua for the network address, yellow for the broadcast address");
    check.Expect(f.thishost->Caption() == hostLine, "thishost names the host");
}

// False also for a form with no Practice object, so a true result lets CheckSliderLink dereference
// it.
bool Practising(const TSnform& f) { return f.Practice && f.Practice->Active(); }

// Practice's own rules: the score counts no more right than checked; the strip shows exactly
// while practising, under the window, with the task's sentence; without practice it is hidden
// and empty, and so the window the designed one.
void CheckPractice(const TSnform& f, Checker& check) {
    if (!f.Practice) return;
    const TSliderPractice& p = *f.Practice;
    check.Expect(p.Right() >= 0 && p.Right() <= p.Checked(), "the score counts no more right than checked");
    const bool on = p.Active();
    check.Expect(f.PracticePanel->Visible() == on,
                 on ? "the practice strip shows while practising" : "the practice strip is hidden unless practising");
    if (on) {
        check.Expect(f.TaskLabel->Caption() == practice::TaskSentence(p.Task()), "the strip states the task");
        // Bottom edge against client height; a strip that ends exactly at the window's edge
        // passes.
        check.Expect(f.PracticePanel->Top() + f.PracticePanel->Height() <= f.ClientHeight(),
                     "the strip is whole inside the window");
        return;
    }
    for (const TLabel* label : {f.TaskLabel, f.VerdictLabel, f.ScoreLabel})
        check.Expect(label->Caption().empty(), label->Name(), " is empty unless practising");
    // No focus at all is allowed. Just the direct parent is compared, so this covers controls
    // placed straight on the strip.
    const controls::TWinControl* focused = f.ActiveControl();
    check.Expect(!focused || focused->Parent() != f.PracticePanel, "the focus is not in the hidden strip");
}

}  // namespace

// Starts from an empty Checker, so the lines returned belong to this call alone. The link's rules
// are not among them.
std::vector<std::string> SliderViolations(const TSnform& form) {
    Checker check;
    CheckSlider(form, check);
    return check.violations;
}

void CheckSlider(const TSnform& form, Checker& check) {
    CheckOctets(form, check);
    const int index = form.ClassSelect->ItemIndex();
    check.Expect(index >= 0 && index <= 2, "a class is selected");
    // Keeps an index outside the three rows away from kRules. The octet, size and practice rules
    // are still checked when no class is selected.
    if (index >= 0 && index <= 2) {
        const ClassRule& rule = kRules[index];
        CheckClass(form, rule, check);
        CheckMaskAndCounts(form, rule, check);
        CheckPortions(form, rule, check);
    }
    check.Expect(form.Width() >= 500 && form.Height() >= 350, "the window is at least 500 x 350");
    CheckPractice(form, check);
}

}  // namespace fuzz

namespace fuzz {

// Which rules apply depends on practice: a practice link carries a task, not the bars' address, so
// that branch returns before the ordinary fields are looked for.
void CheckSliderLink(const TSnform& form, Checker& check) {
    const std::string link = LinkOf(form);
    // While practising the link is the task's, which a practice link opens again; it has only
    // the task's fields, so nothing of what the sliders are set to, the answer or not.
    if (Practising(form)) {
        const practice::TSliderTask& task = form.Practice->Task();
        check.Expect(link == practice::SliderTaskLink(task), "the link ", link, " is the task's");
        const auto opened = practice::ReadSliderPractice(link);
        // The order matters: the optional is tested before it is dereferenced, and the alternative
        // before std::get, which throws if the variant holds another.
        check.Expect(opened && std::holds_alternative<practice::TSliderTask>(*opened) &&
                         std::get<practice::TSliderTask>(*opened) == task,
                     "the link ", link, " opens the task practised");
        const auto fields = practice::ReadPracticeFields(link);
        check.Expect(fields.has_value(), "the link ", link, " is a practice link");
        if (fields)
            for (const auto& [key, value] : *fields)
                check.Expect(key == "task" || key == "net" || key == "bits" || key == "subnet" || key == "host" ||
                                 key == "octet",
                             "the link ", link, " holds only the task's fields, not ", key);
        return;
    }
    const controls::TLinkFields fields = controls::ParseLinkFields(link);
    const std::array<int, 4> ip = {form.FirstOctet->Position(), form.SecondOctet->Position(),
                                   form.thirdoctet->Position(), form.FourthOctet->Position()};
    check.Expect(controls::LinkAddress(fields, "ip") == ip, "the link ", link, " gives the address the bars show");
    constexpr int kPrefixes[] = {8, 16, 24};
    const int item = form.ClassSelect->ItemIndex();
    const std::optional<int> prefix = controls::LinkNumber(fields, "class");
    // A missing field reads as an empty optional, which equals no number, so a selected class must
    // be present in the link. With no class selected the field must be absent instead.
    check.Expect(item >= 0 && item <= 2 ? prefix == kPrefixes[item] : !prefix, "the link ", link,
                 " gives the class selected");
    const bool subnetted = form.Subnetted->State() == TCheckBoxState::cbChecked;
    const std::optional<int> bits = controls::LinkNumber(fields, "bits");
    // The check box must be given in both states, as 1 or 0, while the bits must be absent when it
    // is unchecked, even though the bar still has a position.
    check.Expect(controls::LinkNumber(fields, "subnetted") == (subnetted ? 1 : 0) &&
                     (subnetted ? bits == form.BorrowedBits->Position() : !bits),
                 "the link ", link, " gives the check box and, while it is checked, the borrowed bits");
}

}  // namespace fuzz
