/*
 * Draws subnetting exercises at random, turns them into links and back, and judges answers to
 * their fields. An exercise comes from NextSubnetExercise or, out of a link's fields, from
 * ReadSubnetExercise, which reads what SubnetExerciseLink writes. The network's first octet gives
 * the class, and the class and the borrowed bits together set how many host bits and listed rows
 * there are. Subnets and rows are counted from 1.
 */
#include "SubnetExercise.h"

#include <algorithm>
#include <array>

namespace practice {

namespace {

struct FieldName {
    std::string_view name;
    TSubnetField field;
};
constexpr std::array<FieldName, kMainPageFields> kFieldNames = {{
    {"class", TSubnetField::Class},
    {"available", TSubnetField::BitsAvailable},
    {"subnets", TSubnetField::Subnets},
    {"hosts", TSubnetField::HostsPerSubnet},
    {"usablesubnets", TSubnetField::UsableSubnets},
    {"usablehosts", TSubnetField::UsableHosts},
    {"maskbinary", TSubnetField::MaskBinary},
    {"mask", TSubnetField::Mask},
    {"hostbinary", TSubnetField::HostBinary},
    {"network", TSubnetField::NetworkPortion},
    {"networkbinary", TSubnetField::NetworkPortionBinary},
    {"hostpart", TSubnetField::HostPortion},
    {"hostpartbinary", TSubnetField::HostPortionBinary},
}};

// Names of several fields at once: the four counts, the four portions.
struct GroupName {
    std::string_view name;
    TSubnetField first, last;
};
// AskText tries these in order, so "all" has to stay first: once "counts" had taken its fields,
// the full set could no longer be written as one word.
constexpr std::array<GroupName, 3> kGroupNames = {{
    {"all", TSubnetField::Class, TSubnetField::HostPortionBinary},
    {"counts", TSubnetField::Subnets, TSubnetField::UsableHosts},
    {"portions", TSubnetField::NetworkPortion, TSubnetField::HostPortionBinary},
}};
constexpr std::string_view kNone = "none";
constexpr int kMostRows = 256;

int Index(TSubnetField field) { return static_cast<int>(field); }

// Both ends are included. The fields between are taken by number, so the groups depend on the
// order of TSubnetField.
std::vector<TSubnetField> Range(TSubnetField first, TSubnetField last) {
    std::vector<TSubnetField> fields;
    for (int i = Index(first); i <= Index(last); ++i) fields.push_back(static_cast<TSubnetField>(i));
    return fields;
}

bool Contains(const std::vector<TSubnetField>& fields, TSubnetField field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

void SortUnique(std::vector<TSubnetField>& fields) {
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
}

int HostBitsOf(const TSubnetExercise& e) { return 32 - NetworkBitsOf(ClassOf(e)) - e.bits; }

TAddress AddressOf(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

std::uint32_t ValueOf(const TAddress& a) {
    return std::uint32_t{a[0]} << 24 | std::uint32_t{a[1]} << 16 | std::uint32_t{a[2]} << 8 | a[3];
}

std::string AskText(const std::vector<TSubnetField>& asked) {
    // Written out because ReadSubnetExercise takes a link without "ask" as asking all main-page
    // fields. ReadAsk knows no field by this word and so reads it as an empty list.
    if (asked.empty()) return std::string(kNone);
    std::string text;
    auto append = [&](std::string_view name) {
        if (!text.empty()) text += ',';
        text += name;
    };
    std::vector<TSubnetField> rest = asked;
    for (const GroupName& group : kGroupNames) {
        const auto members = Range(group.first, group.last);
        // A group's word is used when all its fields are still to be named; otherwise they are
        // left to the single names below. Class, BitsAvailable and the four counts give
        // "counts,class,available".
        if (!std::all_of(members.begin(), members.end(), [&](TSubnetField f) { return Contains(rest, f); })) continue;
        append(group.name);
        std::erase_if(rest, [&](TSubnetField f) { return Contains(members, f); });
    }
    for (const FieldName& named : kFieldNames)
        if (Contains(rest, named.field)) append(named.name);
    return text;
}

// The asked fields named in text; unknown names are skipped.
std::vector<TSubnetField> ReadAsk(std::string_view text) {
    std::vector<TSubnetField> asked;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        for (const FieldName& named : kFieldNames)
            if (name == named.name) asked.push_back(named.field);
        for (const GroupName& group : kGroupNames)
            if (name == group.name)
                for (TSubnetField f : Range(group.first, group.last)) asked.push_back(f);
    }
    // Words may overlap, as in "counts,hosts". This drops the repeats and restores the order of
    // TSubnetField, whatever order the link had.
    SortUnique(asked);
    return asked;
}

std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

}  // namespace

TAnswerKind AnswerKindOf(TSubnetField field) {
    switch (field) {
        case TSubnetField::Class: return TAnswerKind::ClassLetter;
        case TSubnetField::BitsAvailable:
        case TSubnetField::Subnets:
        case TSubnetField::HostsPerSubnet:
        case TSubnetField::UsableSubnets:
        case TSubnetField::UsableHosts: return TAnswerKind::Count;
        case TSubnetField::Mask:
        case TSubnetField::NetworkPortion:
        case TSubnetField::HostPortion:
        case TSubnetField::RowAddress: return TAnswerKind::Dotted;
        case TSubnetField::MaskBinary:
        case TSubnetField::HostBinary: return TAnswerKind::Binary;
        case TSubnetField::NetworkPortionBinary:
        case TSubnetField::HostPortionBinary: return TAnswerKind::Portion;
        case TSubnetField::RowRole: break;
    }
    return TAnswerKind::Role;
}

bool SameAnswer(TSubnetField field, std::string_view shown, std::string_view answer) {
    auto same = [&](auto read) {
        const auto expected = read(shown);
        const auto given = read(answer);
        // Both have to read: two unreadable texts do not count as the same answer.
        return expected && given && *expected == *given;
    };
    switch (AnswerKindOf(field)) {
        case TAnswerKind::ClassLetter: return same(ReadClassLetter);
        case TAnswerKind::Count: return same(ReadCount);
        case TAnswerKind::Dotted: return same(ReadDotted);
        case TAnswerKind::Binary: return same(ReadBinary);
        case TAnswerKind::Role: return same(ReadRole);
        case TAnswerKind::Portion: break;
    }
    // The pattern comes from shown, and both texts are then read against it, so they are compared
    // over the same places.
    const auto pattern = ReadBitPattern(shown);
    if (!pattern) return false;
    const auto given = ReadPortion(answer, *pattern);
    const auto expected = ReadPortion(shown, *pattern);
    return given && expected && *given == *expected;
}

char ClassOf(const TSubnetExercise& e) { return ClassOfFirstOctet(e.network[0]); }

int ListedRows(const TSubnetExercise& e) {
    const int hostBits = HostBitsOf(e);
    // 8 host bits already give 256 rows, so the cap starts there; 4 host bits give 1 << 4 = 16.
    return hostBits >= 8 ? kMostRows : 1 << hostBits;
}

// Later draws build on earlier ones: the class sets the ranges of the network, bits and host.
// Adding, dropping or moving a draw changes which exercise the same state of random gives.
TSubnetExercise NextSubnetExercise(TRandom& random, TLevel level) {
    TSubnetExercise e;
    const std::vector<char> classes = ClassesOf(level.classes);
    const char letter = classes[random.Index(classes.size())];
    const int networkBits = NetworkBitsOf(letter);
    // First octets of the class; 0 and 127 are left out, as no network is numbered so.
    const std::uint32_t first = letter == 'A'   ? static_cast<std::uint32_t>(random.Between(1, 126))
                                : letter == 'B' ? static_cast<std::uint32_t>(random.Between(128, 191))
                                                : static_cast<std::uint32_t>(random.Between(192, 223));
    const std::uint32_t networkValue =
        (first << 24 | static_cast<std::uint32_t>(random.Below(std::uint64_t{1} << 24))) >> (32 - networkBits)
        << (32 - networkBits);
    e.network = AddressOf(networkValue);

    const TBitRange range = BitRangeOf(letter, level.bits);
    e.bits = static_cast<int>(random.Between(range.low, range.high));

    // Now and then the host is the network's first or last address.
    const int hostBits = 32 - networkBits;
    // One bits for the whole host part of the class, 255 for class C. The borrowed bits are not
    // taken off, so the host can fall in different subnets, not just the one listed.
    const std::uint32_t allOnes = static_cast<std::uint32_t>((std::uint64_t{1} << hostBits) - 1);
    std::uint32_t hostPart = static_cast<std::uint32_t>(random.Below(std::uint64_t{allOnes} + 1));
    if (random.OneIn(10)) hostPart = 0;
    else if (random.OneIn(10)) hostPart = allOnes;
    e.host = AddressOf(networkValue | hostPart);

    // The reserved first and last subnets come up more often than their share.
    if (e.bits > 0) {
        // With 4 bits the subnets are 1 to 16: a pick of 0 gives 1, a pick of 1 gives 16. Without
        // borrowed bits, subnet keeps its 0 for none.
        const int subnets = 1 << e.bits;
        const std::uint64_t pick = random.Below(4);
        e.subnet = pick == 0 ? 1 : pick == 1 ? subnets : static_cast<int>(random.Between(1, subnets));
    }

    // Some groups of results, at least one: the class, the counts, the mask, the host, its
    // portions, the listed rows.
    const std::vector<std::vector<TSubnetField>> groups = {
        {TSubnetField::Class, TSubnetField::BitsAvailable},
        Range(TSubnetField::Subnets, TSubnetField::UsableHosts),
        {TSubnetField::MaskBinary, TSubnetField::Mask},
        {TSubnetField::HostBinary},
        Range(TSubnetField::NetworkPortion, TSubnetField::HostPortionBinary),
    };
    bool rows = false;
    // A pass may choose nothing, so it is repeated until a group or the rows are asked. With
    // subnet 0 the rows stay out, and a group has to come up.
    while (e.asked.empty() && !rows) {
        for (const auto& group : groups)
            if (random.OneIn(2)) e.asked.insert(e.asked.end(), group.begin(), group.end());
        rows = e.subnet > 0 && random.OneIn(2);
    }
    SortUnique(e.asked);
    if (rows) {
        // The subnet address, the first host, the last row and the one before it.
        const int listed = ListedRows(e);
        // For 16 listed rows these are 1, 2, 15 and 16. They are distinct and ascending as long as
        // at least 4 rows are listed, which takes two host bits.
        e.rows = {1, 2, listed - 1, listed};
    }
    return e;
}

std::string SubnetExerciseLink(const TSubnetExercise& e) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"net", DottedText(e.network)},
        {"bits", std::to_string(e.bits)},
        {"host", DottedText(e.host)},
        {"subnet", std::to_string(e.subnet)},
        {"ask", AskText(e.asked)},
    };
    if (!e.rows.empty()) fields.emplace_back("rows", NumbersText(e.rows));
    return JoinPracticeFields(fields);
}

// The order of reading matters: the network gives the class, the class limits the bits, and the
// bits limit the subnet and rows. A link without a network is refused, while bits, host and subnet
// have fallbacks.
std::optional<TSubnetExercise> ReadSubnetExercise(const TPracticeFields& fields) {
    TSubnetExercise e;
    const auto network = FieldAddress(fields, "net");
    if (!network || (*network)[0] > 223) return std::nullopt;
    e.network = *network;
    const char letter = ClassOf(e);
    const int networkBits = NetworkBitsOf(letter);
    if ((ValueOf(e.network) << networkBits) != 0) return std::nullopt;  // host octets set

    e.bits = static_cast<int>(FieldNumber(fields, "bits", 0, MostSubnetBitsOf(letter)).value_or(0));
    e.host = FieldAddress(fields, "host").value_or(e.network);
    if ((ValueOf(e.host) ^ ValueOf(e.network)) >> (32 - networkBits) != 0) return std::nullopt;
    e.subnet = static_cast<int>(FieldNumber(fields, "subnet", 0, std::int64_t{1} << e.bits).value_or(0));
    // With 0 bits the limit above is 1 << 0 = 1, so a subnet of 1 can get this far.
    if (e.bits == 0) e.subnet = 0;  // no subnets to list

    const auto ask = FieldText(fields, "ask");
    e.asked = ask ? ReadAsk(*ask) : Range(TSubnetField::Class, TSubnetField::HostPortionBinary);
    if (const auto rows = FieldNumbers(fields, "rows", 1, ListedRows(e), kMostRows); rows && e.subnet > 0) {
        for (std::int64_t r : *rows) e.rows.push_back(static_cast<int>(r));
        // A link may give rows in any order and repeat them: 3,1,3 becomes 1,3.
        std::sort(e.rows.begin(), e.rows.end());
        e.rows.erase(std::unique(e.rows.begin(), e.rows.end()), e.rows.end());
    }
    // With "ask=none" and no rows there would be nothing to answer.
    if (e.asked.empty() && e.rows.empty()) return std::nullopt;
    return e;
}

std::optional<std::variant<TSubnetExercise, TSeries>> ReadSubnetPractice(std::string_view text) {
    const auto fields = ReadPracticeFields(text);
    if (!fields) return std::nullopt;
    // A key of an exercise makes the link one, which without its network opens nothing rather
    // than a series the link did not ask for.
    if (HasAnyKey(*fields, {"net", "bits", "host", "subnet", "ask", "rows"})) {
        if (auto exercise = ReadSubnetExercise(*fields)) return *exercise;
        return std::nullopt;
    }
    if (auto series = ReadSeries(*fields)) return *series;
    return std::nullopt;
}

std::string SubnetProgramLink(const TSubnetExercise& e) {
    std::string link = "net=" + DottedText(e.network) + "&bits=" + std::to_string(e.bits) + "&host=" + DottedText(e.host);
    // Once chosen, the subnet cannot be typed back to 0; without subnet bits none is listed anyway.
    if (e.subnet > 0) link += "&subnet=" + std::to_string(e.subnet);
    return link;
}

}  // namespace practice
