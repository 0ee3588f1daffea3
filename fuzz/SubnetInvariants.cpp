/*
 * Tests the calculator window against figures worked out again from its spin edits, and hands each
 * rule to a Checker that collects the failures. CheckSubnet runs the rule groups in turn: network,
 * counts and mask, host, details page, about box and practice. The groups that compare results
 * read them through ResultText, so the same rules apply during an exercise, when an edit may hold
 * the student's answer. Each group skips the rules whose inputs are out of range or whose text has
 * the wrong shape. CheckSubnetLink stands apart: it takes the window's link and compares what it
 * says with the window or with the exercise.
 */
#include "SubnetInvariants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <variant>

#include "Checker.h"
#include "SubnetArithmetic.h"
#include "SubnetDetailsInvariants.h"
#include "controls/LinkText.h"
#include "subnet/About.h"
#include "subnet/Link.h"
#include "subnet/PracticeMode.h"

using controls::TSpinEdit;

namespace fuzz {

namespace {

// A spin edit can hold a value such as 300 or -5 while it is being typed; callers use this to skip
// the rules that need eight-bit octets.
bool IsOctet(int v) { return v >= 0 && v <= 255; }

// Practice may be null, which counts as not practising, so the pointer is tested before Active()
// is called.
bool Practising(const TSubnetForm& f) { return f.Practice && f.Practice->Active(); }

// A result field's text as the program wrote it: while practising, an asked field holds the
// student's typing and the program's result is kept aside, where the results' rules still hold.
const std::string& ResultText(const TSubnetForm& f, const controls::TEdit& edit) {
    // FieldOf is empty for an edit the exercise does not ask, and such an edit falls through to
    // its own text below.
    if (Practising(f))
        if (const auto field = f.Practice->FieldOf(edit)) return f.Practice->Result(*field);
    return edit.Text();
}

// Four octets in binary, each followed by a space; on the stack, as it is compared after every
// action.
struct BinaryText {
    // Four groups of eight digits and a space make 36, so the text ends in a space, unlike the 35
    // characters of a mask.
    std::array<char, 36> chars;
    // The view points into this object and has no terminating zero. The callers compare it within
    // the expression that makes the temporary, which keeps it alive long enough.
    operator std::string_view() const { return {chars.data(), chars.size()}; }
};
// Needs octets from 0 to 255, since only the low eight bits are written: 256 would read as
// 00000000. For example, 199 gives "11000111 ".
BinaryText Binary(int o1, int o2, int o3, int o4) {
    BinaryText text;
    std::size_t at = 0;
    for (int o : {o1, o2, o3, o4}) {
        for (int bit = 7; bit >= 0; --bit) text.chars[at++] = (o >> bit & 1) != 0 ? '1' : '0';
        text.chars[at++] = ' ';
    }
    return text;
}

// A mask or portion text: four groups of eight separated by single spaces.
bool SpacedLikeAMask(const std::string& text) {
    // Four groups of eight and three spaces between them make 35.
    if (text.size() != 35) return false;
    // Spaces belong at 8, 17 and 26 and nowhere else. Other characters are not looked at, so the
    // caller tests for 0 and 1 itself.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == ' ') != (i % 9 == 8)) return false;
    return true;
}

// A mask text (SpacedLikeAMask) in dotted decimal, each group of three digits.
std::array<char, 15> DottedOf(const std::string& mask) {
    // Four groups of three digits and three dots make 15. The mask must already have passed
    // SpacedLikeAMask, because the loop indexes it without looking at its length.
    std::array<char, 15> dotted;
    for (std::size_t k = 0; k < 4; ++k) {
        int value = 0;
        // Group k starts at 9 * k, counting the spaces before it, and its digits are read highest
        // first: "11110000" becomes 240.
        for (std::size_t i = 9 * k; i < 9 * k + 8; ++i) value = value * 2 + (mask[i] == '1');
        char* group = dotted.data() + 4 * k;
        // Leading zeros are kept, so a mask of 20 ones reads 255.255.240.000.
        group[0] = static_cast<char>('0' + value / 100);
        group[1] = static_cast<char>('0' + value / 10 % 10);
        group[2] = static_cast<char>('0' + value % 10);
        if (k < 3) group[3] = '.';
    }
    return dotted;
}

void CheckNetwork(const TSubnetForm& f, Checker& check) {
    const char letter = ClassOf(f.IPSpinEdit1->Value());
    check.Expect(ResultText(f, *f.NetworkClassEdit) == std::string_view(&letter, 1),
                 "NetworkClassEdit shows the class of IPSpinEdit1");
    check.Expect(f.SubnetBitsSpinEdit->MaxValue() == MostSubnetBits(letter), "the subnet bits' maximum is the class's");
    check.Expect(ResultText(f, *f.SubnetBitsAvailableEdit) == std::to_string(f.SubnetBitsSpinEdit->MaxValue()),
                 "SubnetBitsAvailableEdit shows the maximum of SubnetBitsSpinEdit");
    const int o[] = {f.IPSpinEdit1->Value(), f.IPSpinEdit2->Value(), f.IPSpinEdit3->Value(), f.IPSpinEdit4->Value()};
    // Binary would cut a value outside 0 to 255 down to eight bits, so the binary text is compared
    // only when all four octets are in range.
    if (std::all_of(std::begin(o), std::end(o), IsOctet))
        check.Expect(ResultText(f, *f.NetworkIPInBinaryEdit) == std::string_view(Binary(o[0], o[1], o[2], o[3])),
                     "NetworkIPInBinaryEdit shows the network octets");
}

void CheckCountsAndMask(const TSubnetForm& f, Checker& check) {
    const std::string& mask = ResultText(f, *f.SubnetMaskInBinaryEdit);
    check.Expect(SpacedLikeAMask(mask) && mask.find_first_not_of("01 ") == std::string::npos,
                 "the mask text is 35 characters of 0, 1 and spaces between the groups");
    // A misshapen mask has been reported just above; DottedOf and the loop over the ones rely on
    // its shape.
    if (!SpacedLikeAMask(mask)) return;
    const std::array<char, 15> dotted = DottedOf(mask);
    check.Expect(ResultText(f, *f.SubnetMaskEdit) == std::string_view(dotted.data(), dotted.size()),
                 "SubnetMaskEdit is the mask text in dotted decimal");

    // The counts and the mask go by the bits as read, typed out of range or not; a mask has no
    // more ones than the class allows, nor fewer than the class's own.
    const char letter = ClassOf(f.IPSpinEdit1->Value());
    const int bits = f.SubnetBitsSpinEdit->Value(), most = MostSubnetBits(letter);
    // CheckNetwork already reports a wrong maximum. The rules below depend on it, so they wait
    // until it matches the class.
    if (f.SubnetBitsSpinEdit->MaxValue() != most) return;
    // The clamp keeps bits typed out of range from adding too many ones or taking away the class's
    // own. Class C with 2 subnet bits gives 24 + 2 = 26 ones.
    const auto ones = static_cast<std::size_t>(NetworkBits(letter) + std::clamp(bits, 0, most));
    bool leadingOnes = true;
    // i counts characters and bit only digits, as the spaces are stepped over. With 26 ones the
    // last one is digit 25, at character 28.
    for (std::size_t i = 0, bit = 0; i < mask.size(); ++i)
        if (i % 9 != 8) leadingOnes = leadingOnes && mask[i] == (bit++ < ones ? '1' : '0');
    check.Expect(leadingOnes, "the mask has as many leading ones as the class bits and the subnet bits");

    // Here the bits go in as read, not clamped as for the mask.
    const SubnetCounts counts = CountsOf(bits, most);
    check.Expect(ResultText(f, *f.NumberOfSubnetsEdit) == Shown(counts.subnets),
                 "NumberOfSubnetsEdit counts the subnets");
    check.Expect(ResultText(f, *f.NumberOfHostsPerSubnetEdit) == Shown(counts.hostsPerSubnet),
                 "NumberOfHostsPerSubnetEdit counts the hosts of a subnet");
    check.Expect(ResultText(f, *f.UseableSubnetsEdit) == Shown(counts.usableSubnets),
                 "UseableSubnetsEdit counts the subnets but the first and the last");
    check.Expect(ResultText(f, *f.UseableHostsEdit) == Shown(counts.usableHosts),
                 "UseableHostsEdit counts the hosts of the usable subnets, or of the network without subnets");
    check.Expect(f.SelectASubnetSpinEdit->MaxValue() == ChoiceLimit(counts.subnets),
                 "the subnet choice goes up to the number of subnets");
}

void CheckHost(const TSubnetForm& f, Checker& check) {
    const TSpinEdit* network[] = {f.IPSpinEdit1, f.IPSpinEdit2, f.IPSpinEdit3};
    const TSpinEdit* host[] = {f.HostSpinEdit1, f.HostSpinEdit2, f.HostSpinEdit3};
    // The whole octets that the class's network bits cover: 16 / 8 = 2 for class B, so the first
    // two host octets must follow the network. It must not exceed 3, the length of the arrays
    // above.
    const int copied = NetworkBits(ClassOf(f.IPSpinEdit1->Value())) / 8;
    for (int i = 0; i < copied; ++i) {
        const int v = network[i]->Value();
        // A network octet below its minimum or above 255 is still being typed, and the host need
        // not follow it yet.
        if (v >= network[i]->MinValue() && v <= 255)
            check.Expect(host[i]->Value() == v, host[i]->Name(), " equals its network octet");
    }
    const int o[] = {f.HostSpinEdit1->Value(), f.HostSpinEdit2->Value(), f.HostSpinEdit3->Value(),
                     f.HostSpinEdit4->Value()};
    // A negative octet being typed has a longer binary text, whose digits and spaces land in
    // the portions until it is repaired; the mask's spaces and the split still hold then.
    const bool octets = std::all_of(std::begin(o), std::end(o), IsOctet);
    const int n[] = {f.IPSpinEdit1->Value(), f.IPSpinEdit2->Value(), f.IPSpinEdit3->Value(), f.IPSpinEdit4->Value()};
    if (octets && std::all_of(std::begin(n), std::end(n), IsOctet)) {
        // Each octet is widened to unsigned before the shift, because 199 << 24 would overflow an
        // int.
        const auto address = [](const int (&octet)[4]) {
            return std::uint32_t(octet[0]) << 24 | std::uint32_t(octet[1]) << 16 | std::uint32_t(octet[2]) << 8 |
                   std::uint32_t(octet[3]);
        };
        // With 24 network bits this is 0xFFFFFF00. The bits must be at least 1, as shifting a
        // 32-bit value by 32 is undefined.
        const std::uint32_t mask = ~std::uint32_t{0} << (32 - NetworkBits(ClassOf(n[0])));
        check.Expect(address(o) >= (address(n) & mask),
                     "the host address is not below the network under the class's mask");
    }
    if (octets)
        check.Expect(ResultText(f, *f.HostIPinBinaryEdit) == std::string_view(Binary(o[0], o[1], o[2], o[3])),
                     "HostIPinBinaryEdit shows the host octets");

    const std::string& net = ResultText(f, *f.HostNetworkPortionInBinaryEdit);
    const std::string& own = ResultText(f, *f.HostHostPortionInBinaryEdit);
    check.Expect(net.size() == 35 && own.size() == 35, "both portions are as long as the mask");
    // The loop reads both texts by one index, so it needs them equally long.
    if (net.size() != 35 || own.size() != 35) return;
    for (std::size_t i = 0; i < net.size(); ++i) {
        if (i % 9 == 8) {
            check.Expect(net[i] == ' ' && own[i] == ' ', "both portions have the mask's spaces");
            continue;
        }
        // A '-' marks a bit that belongs to the other portion, so exactly one of the two texts
        // must have it at each digit.
        check.Expect((net[i] == '-') != (own[i] == '-'), "every bit is in exactly one portion");
        // Takes the character from whichever portion holds the bit; if both have '-', the rule
        // below fails too when the octets are in range.
        const char bit = net[i] == '-' ? own[i] : net[i];
        if (octets) check.Expect(bit == '0' || bit == '1', "the portions hold the host's bits");
    }
    // Only the length is tested here, not the digits.
    check.Expect(ResultText(f, *f.HostNetworkPortionInDecimalEdit).size() == 15 &&
                     ResultText(f, *f.HostHostPortionInDecimalEdit).size() == 15,
                 "both portions in dotted decimal have 15 characters");
}

// The about box shows only as a modal form, with its texts set anew.
void CheckAboutBox(Checker& check) {
    // AboutBox is a global read without a null test, so it must have been created before the rules
    // run.
    if (!AboutBox->Visible()) return;
    check.Expect(AboutBox->Modal(), "the about box shows only modally");
    check.Expect(AboutBox->Caption() == "About Subnet Calculator" &&
                     AboutBox->ProductName->Caption() == "Subnet Calculator" &&
                     AboutBox->Version->Caption() == "Version 1.0.5",
                 "the about box names the program and its version");
}

// Practice's own rules: the score never counts more right than checked; its controls show
// while practising and the entry only when not; only the asked fields are open to typing.
void CheckPractice(const TSubnetForm& f, Checker& check) {
    if (!f.Practice) return;
    const TSubnetPractice& p = *f.Practice;
    check.Expect(p.Right() >= 0 && p.Right() <= p.Checked(), "the score counts no more right than checked");
    const bool on = p.Active();
    for (const controls::TControl* c :
         {static_cast<const controls::TControl*>(f.CheckButton),
          static_cast<const controls::TControl*>(f.ShowAnswerButton),
          static_cast<const controls::TControl*>(f.NextButton), static_cast<const controls::TControl*>(f.StopButton),
          static_cast<const controls::TControl*>(f.ScoreLabel)})
        check.Expect(c->Visible() == on, c->Name(), on ? " shows while practising" : " is hidden unless practising");
    check.Expect(!(on && f.PracticeButton->Visible()), "the Practice button is hidden while practising");
    // The cast relies on the main page's fields being numbered from 0 without gaps.
    for (int i = 0; i < practice::kMainPageFields; ++i) {
        const auto field = static_cast<practice::TSubnetField>(i);
        const controls::TEdit& edit = p.EditOf(field);
        const bool asked = on && p.FieldOf(edit).has_value();
        // ReadOnly must be the opposite of asked, hence the inequality.
        check.Expect(edit.ReadOnly() != asked, edit.Name(), asked ? " is open to typing while asked" : " is read-only");
    }
    // The grid's open cells are the asked rows' address and role, and only while practising.
    const controls::TStringGrid& grid = *f.SubnetStringGrid;
    // Marks are keyed by row and then column, while ProgramCell and the message take the column
    // first.
    for (const auto& [cell, mark] : grid.Marks()) {
        // A marked cell that is not editable is allowed during practice; the rule after the loop
        // forbids any mark outside it.
        if (!mark.editable) continue;
        check.Expect(p.ProgramCell(cell.second, cell.first) != nullptr, "grid cell ", std::to_string(cell.second), ",", std::to_string(cell.first),
                     " is open to typing only while asked");
    }
    check.Expect(on || grid.Marks().empty(), "the grid has no marked cell unless practising");
    // The reverse of the loop over the marks: each asked cell must be open. Row 0 and rows past
    // the end of the list are passed over; with a RowCount of 65, rows 1 to 64 are tested.
    if (on)
        for (const TSubnetPractice::TAsked& asked : p.Asked())
            if (asked.row > 0 && asked.row < grid.RowCount()) {
                const int col = TSubnetPractice::ColumnOf(asked.field);
                check.Expect(grid.CellEditable(col, asked.row), "asked grid cell ", std::to_string(col), ",",
                             std::to_string(asked.row), " is open");
            }
}

}  // namespace

// Starts with a fresh Checker, so the result holds only what this one pass finds.
std::vector<std::string> SubnetViolations(const TSubnetForm& form) {
    Checker check;
    CheckSubnet(form, check);
    return check.violations;
}

// An early return in one group ends that group alone, and the following ones still run.
void CheckSubnet(const TSubnetForm& form, Checker& check) {
    CheckNetwork(form, check);
    CheckCountsAndMask(form, check);
    CheckHost(form, check);
    CheckSubnetDetails(form, check);
    CheckAboutBox(check);
    CheckPractice(form, check);
}

}  // namespace fuzz

namespace fuzz {

void CheckSubnetLink(const TSubnetForm& form, Checker& check) {
    const std::string link = LinkOf(form);
    // While practising the link is the exercise's, which a practice link opens again; it has
    // only the exercise's fields, so no answer of the student nor result of the program.
    if (Practising(form)) {
        const practice::TSubnetExercise& exercise = form.Practice->Exercise();
        check.Expect(link == practice::SubnetExerciseLink(exercise), "the link ", link, " is the exercise's");
        // The order of the tests below matters: the result must be present before the variant is
        // looked at, and std::get throws if it holds something other than an exercise.
        const auto opened = practice::ReadSubnetPractice(link);
        check.Expect(opened && std::holds_alternative<practice::TSubnetExercise>(*opened) &&
                         std::get<practice::TSubnetExercise>(*opened) == exercise,
                     "the link ", link, " opens the exercise practised");
        // Reads the raw keys as well, since comparing the opened exercise would not show a surplus
        // field.
        const auto fields = practice::ReadPracticeFields(link);
        check.Expect(fields.has_value(), "the link ", link, " is a practice link");
        if (fields)
            for (const auto& [key, value] : *fields)
                check.Expect(
                    key == "net" || key == "bits" || key == "host" || key == "subnet" || key == "ask" || key == "rows",
                    "the link ", link, " holds only the exercise's fields, not ", key);
        // The rules below compare the link with the window's own figures, which an exercise link
        // need not match.
        return;
    }
    const controls::TLinkFields fields = controls::ParseLinkFields(link);
    // Gathers four spin edits in address order, so that one comparison covers the whole address.
    const auto values = [](const TSpinEdit* a, const TSpinEdit* b, const TSpinEdit* c, const TSpinEdit* d) {
        return std::array<int, 4>{a->Value(), b->Value(), c->Value(), d->Value()};
    };
    check.Expect(controls::LinkAddress(fields, "net") ==
                     values(form.IPSpinEdit1, form.IPSpinEdit2, form.IPSpinEdit3, form.IPSpinEdit4),
                 "the link ", link, " gives the network the window shows");
    check.Expect(controls::LinkAddress(fields, "host") ==
                     values(form.HostSpinEdit1, form.HostSpinEdit2, form.HostSpinEdit3, form.HostSpinEdit4),
                 "the link ", link, " gives the host the window shows");
    check.Expect(controls::LinkNumber(fields, "bits") == form.SubnetBitsSpinEdit->Value() &&
                     controls::LinkNumber(fields, "subnet") == form.SelectASubnetSpinEdit->Value(),
                 "the link ", link, " gives the subnet bits and the subnet the window shows");
    // A link without a page fails the rule: the iterator is compared with end() before its value
    // is read.
    const auto page = fields.find("page");
    // Page 0 is "main"; any other index counts as "details".
    const char* shown = form.TabbedNotebook1->PageIndex() == 0 ? "main" : "details";
    check.Expect(page != fields.end() && page->second == shown, "the link ", link, " names the page shown");
}

}  // namespace fuzz
