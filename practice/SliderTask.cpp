/*
 * Draws slider tasks, works out the setting that answers each, judges a student's setting and
 * turns tasks into links and back. A task's class is not stored but derived from the first octet
 * of its network. AnswerOf builds the address from network, subnet and host values, and
 * JudgeSlider takes it apart at the same bit borders. NextSliderTask and ReadSliderTask fill the
 * fields in one order, because the range of each depends on those before it. Tasks of kind Class
 * need only the first octet and leave these paths early.
 */
#include "SliderTask.h"

#include <algorithm>
#include <array>

#include "practice/Texts.h"

namespace practice {

namespace {

struct KindName {
    std::string_view name;
    TSliderTaskKind kind;
    std::string_view sentence;
};
// The names are the words links use, so changing one breaks links already handed out. The order
// counts as well: NextSliderTask picks a kind by index, so moving a row changes the tasks a seed
// gives.
constexpr std::array<KindName, 6> kKinds = {{
    {"broadcast", TSliderTaskKind::Broadcast, texts::kBroadcastTask},
    {"network", TSliderTaskKind::Network, texts::kNetworkTask},
    {"host", TSliderTaskKind::Host, texts::kHostTask},
    {"first", TSliderTaskKind::FirstHost, texts::kFirstHostTask},
    {"last", TSliderTaskKind::LastHost, texts::kLastHostTask},
    {"class", TSliderTaskKind::Class, texts::kClassTask},
}};

const KindName& Named(TSliderTaskKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

// The slider's class items and the first octets each takes.
struct SliderClass {
    char letter;
    int firstLow, firstHigh;
};
// The index in this table is the slider's class item. First octets 0, 127 and those from 224 on
// belong to no item.
constexpr std::array<SliderClass, 3> kSliderClasses = {{{'A', 1, 126}, {'B', 128, 191}, {'C', 192, 223}}};

std::optional<int> ClassItemOfOctet(std::int64_t octet) {
    for (std::size_t i = 0; i < kSliderClasses.size(); ++i)
        if (octet >= kSliderClasses[i].firstLow && octet <= kSliderClasses[i].firstHigh) return static_cast<int>(i);
    return std::nullopt;
}

int ClassItemOfLetter(char letter) {
    for (std::size_t i = 0; i < kSliderClasses.size(); ++i)
        if (kSliderClasses[i].letter == letter) return static_cast<int>(i);
    return 2;
}

// The slider borrows two bits at least.
constexpr int kLeastBorrowed = 2;

// A first octet of no class counts as C, which keeps the index within the table.
char LetterOf(const TSliderTask& t) {
    return kSliderClasses[static_cast<std::size_t>(ClassItemOfOctet(t.network[0]).value_or(2))].letter;
}
// Network and bits have to be set before this is called. Class B with 5 borrowed bits leaves 32 -
// 16 - 5 = 11.
int HostBitsOf(const TSliderTask& t) { return 32 - NetworkBitsOf(LetterOf(t)) - t.bits; }
// The shift is done in 64 bits so that 32 ones would work too; 3 gives 7.
std::uint32_t Ones(int bits) { return static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1); }

// Each octet is widened before its shift; as a plain int, one of 128 or more would overflow when
// moved up by 24.
std::uint32_t ValueOf(const TAddress& a) {
    return std::uint32_t{a[0]} << 24 | std::uint32_t{a[1]} << 16 | std::uint32_t{a[2]} << 8 | a[3];
}

// The part of the address below the subnet bits. With 6 host bits the broadcast address has 63,
// the last host 62, the first host 1 and the network 0.
std::uint32_t HostValueOf(const TSliderTask& t) {
    const std::uint32_t ones = Ones(HostBitsOf(t));
    switch (t.kind) {
        case TSliderTaskKind::Broadcast: return ones;
        case TSliderTaskKind::Host: return t.host;
        case TSliderTaskKind::FirstHost: return 1;
        case TSliderTaskKind::LastHost: return ones - 1;
        case TSliderTaskKind::Network:
        case TSliderTaskKind::Class: break;
    }
    return 0;
}

std::uint32_t ValueOfOctets(const std::array<int, 4>& octets) {
    std::uint32_t value = 0;
    // The cast keeps the low eight bits, so an octet out of range cannot spill into its
    // neighbours.
    for (int o : octets) value = value << 8 | static_cast<std::uint8_t>(o);
    return value;
}

}  // namespace

// Adding, removing or reordering draws here changes every later task of a series, and so what a
// seed in a link stands for.
TSliderTask NextSliderTask(TRandom& random, TLevel level) {
    TSliderTask t;
    t.kind = kKinds[random.Index(kKinds.size())].kind;
    const std::vector<char> classes = ClassesOf(level.classes);
    const char letter = classes[random.Index(classes.size())];
    const SliderClass& c = kSliderClasses[static_cast<std::size_t>(ClassItemOfLetter(letter))];
    const auto first = static_cast<std::uint32_t>(random.Between(c.firstLow, c.firstHigh));
    if (t.kind == TSliderTaskKind::Class) {
        t.firstOctet = static_cast<int>(first);
        return t;
    }
    const int networkBits = NetworkBitsOf(letter);
    // Draws 24 bits whatever the class, then shifts down and up again to clear those past the
    // class's prefix; for class B the lower 16 become 0.
    const std::uint32_t network =
        (first << 24 | static_cast<std::uint32_t>(random.Below(std::uint64_t{1} << 24))) >> (32 - networkBits)
        << (32 - networkBits);
    t.network = {static_cast<std::uint8_t>(network >> 24), static_cast<std::uint8_t>(network >> 16),
                 static_cast<std::uint8_t>(network >> 8), 0};
    const TBitRange range = BitRangeOf(letter, level.bits);
    // Both ends are raised to the slider's minimum, as small ranges start at 0: class C small, 0
    // to 2, becomes exactly 2.
    t.bits = static_cast<int>(random.Between(std::max(range.low, kLeastBorrowed), std::max(range.high, kLeastBorrowed)));
    // The all-zeros and all-ones subnets, which the slider marks unusable, come up more often.
    const std::uint32_t lastSubnet = Ones(t.bits);
    // One draw in six goes to each end and the other four spread over all subnets, the ends
    // included. With 2 bits each end comes up 1/6 + 4/6 * 1/4 = 1/3 of the time.
    const std::uint64_t pick = random.Below(6);
    t.subnet = pick == 0 ? 0 : pick == 1 ? lastSubnet : static_cast<std::uint32_t>(random.Below(std::uint64_t{lastSubnet} + 1));
    // Comes after bits is set, since HostBitsOf depends on it. At least two host bits remain, so
    // the range is never narrower than 1 to 2.
    if (t.kind == TSliderTaskKind::Host)
        t.host = static_cast<std::uint32_t>(random.Between(1, std::int64_t{Ones(HostBitsOf(t))} - 1));
    return t;
}

std::string TaskSentence(const TSliderTask& t) {
    return texts::Filled(Named(t.kind).sentence, {{"octet", std::to_string(t.firstOctet)},
                                                  {"class", std::string(1, LetterOf(t))},
                                                  {"net", DottedText(t.network)},
                                                  {"bits", std::to_string(t.bits)},
                                                  {"subnet", std::to_string(t.subnet)},
                                                  {"host", std::to_string(t.host)}});
}

std::string_view VerdictText(TSliderVerdict verdict) {
    switch (verdict) {
        case TSliderVerdict::Class: return texts::Translated(texts::kWrongClass);
        case TSliderVerdict::Network: return texts::Translated(texts::kWrongNetwork);
        case TSliderVerdict::Bits: return texts::Translated(texts::kWrongBits);
        case TSliderVerdict::Subnet: return texts::Translated(texts::kWrongSubnet);
        case TSliderVerdict::Host: break;
    }
    return texts::Translated(texts::kWrongHost);
}

TSliderState AnswerOf(const TSliderTask& t) {
    // Only the first octet and the class item count for this kind; JudgeSlider does not compare
    // the other values.
    if (t.kind == TSliderTaskKind::Class)
        return {.octets = {t.firstOctet, 0, 0, 0},
                .classItem = ClassItemOfOctet(t.firstOctet).value_or(-1),
                .subnetted = false,
                .bits = kLeastBorrowed};
    const int hostBits = HostBitsOf(t);
    const std::uint32_t address = ValueOf(t.network) | t.subnet << hostBits | HostValueOf(t);
    return {.octets = {static_cast<int>(address >> 24), static_cast<int>(address >> 16 & 0xFF),
                       static_cast<int>(address >> 8 & 0xFF), static_cast<int>(address & 0xFF)},
            .classItem = ClassItemOfLetter(LetterOf(t)),
            .subnetted = true,
            .bits = t.bits};
}

// Collects all the mistakes instead of stopping at the first, in the order class, network, bits,
// subnet, host. An empty result means the setting is right.
std::vector<TSliderVerdict> JudgeSlider(const TSliderTask& t, const TSliderState& s) {
    std::vector<TSliderVerdict> wrong;
    const TSliderState answer = AnswerOf(t);
    if (s.classItem != answer.classItem) wrong.push_back(TSliderVerdict::Class);
    if (t.kind == TSliderTaskKind::Class) {
        if (s.octets[0] != t.firstOctet) wrong.push_back(TSliderVerdict::Network);
        return wrong;
    }
    const int networkBits = NetworkBitsOf(LetterOf(t));
    // The borders come from the task, not from the student's slider, so a wrong number of bits
    // with the right address is one mistake and does not bring subnet and host mistakes along.
    const int hostBits = HostBitsOf(t);
    const std::uint32_t address = ValueOfOctets(s.octets);
    const std::uint32_t expected = ValueOfOctets(answer.octets);
    if (address >> (32 - networkBits) != expected >> (32 - networkBits)) wrong.push_back(TSliderVerdict::Network);
    if (!s.subnetted || s.bits != t.bits) wrong.push_back(TSliderVerdict::Bits);
    // With 6 host bits, an address ending in 77 has subnet 77 >> 6 = 1 and host 77 & 63 = 13.
    if ((address >> hostBits & Ones(t.bits)) != t.subnet) wrong.push_back(TSliderVerdict::Subnet);
    if ((address & Ones(hostBits)) != HostValueOf(t)) wrong.push_back(TSliderVerdict::Host);
    return wrong;
}

std::string SliderTaskLink(const TSliderTask& t) {
    const std::string kind(Named(t.kind).name);
    if (t.kind == TSliderTaskKind::Class)
        return JoinPracticeFields({{"task", kind}, {"octet", std::to_string(t.firstOctet)}});
    std::vector<std::pair<std::string, std::string>> fields = {{"task", kind},
                                                               {"net", DottedText(t.network)},
                                                               {"bits", std::to_string(t.bits)},
                                                               {"subnet", std::to_string(t.subnet)}};
    // The other kinds derive their host value from the bits, so a link carries it for this kind
    // alone.
    if (t.kind == TSliderTaskKind::Host) fields.emplace_back("host", std::to_string(t.host));
    return JoinPracticeFields(fields);
}

std::optional<TSliderTask> ReadSliderTask(const TPracticeFields& fields) {
    const auto kindText = FieldText(fields, "task");
    if (!kindText) return std::nullopt;
    TSliderTask t;
    bool known = false;
    for (const KindName& k : kKinds)
        if (*kindText == k.name) t.kind = k.kind, known = true;
    if (!known) return std::nullopt;
    if (t.kind == TSliderTaskKind::Class) {
        const auto octet = FieldNumber(fields, "octet", 1, 223);
        // The bounds still let 127 through, which the class lookup refuses.
        if (!octet || !ClassItemOfOctet(*octet)) return std::nullopt;
        t.firstOctet = static_cast<int>(*octet);
        return t;
    }
    const auto network = FieldAddress(fields, "net");
    // Has to come before LetterOf, which would take an octet of no class for C.
    if (!network || !ClassItemOfOctet((*network)[0])) return std::nullopt;
    t.network = *network;
    const char letter = LetterOf(t);
    if ((ValueOf(t.network) << NetworkBitsOf(letter)) != 0) return std::nullopt;
    // The class bounds the bits, the bits bound the subnet, and both bound the host, so the fields
    // must be read in this order.
    const auto bits = FieldNumber(fields, "bits", kLeastBorrowed, MostSubnetBitsOf(letter));
    if (!bits) return std::nullopt;
    t.bits = static_cast<int>(*bits);
    const auto subnet = FieldNumber(fields, "subnet", 0, Ones(t.bits));
    if (!subnet) return std::nullopt;
    t.subnet = static_cast<std::uint32_t>(*subnet);
    if (t.kind == TSliderTaskKind::Host) {
        const auto host = FieldNumber(fields, "host", 1, std::int64_t{Ones(HostBitsOf(t))} - 1);
        if (!host) return std::nullopt;
        t.host = static_cast<std::uint32_t>(*host);
    }
    return t;
}

std::optional<std::variant<TSliderTask, TSeries>> ReadSliderPractice(std::string_view text) {
    const auto fields = ReadPracticeFields(text);
    if (!fields) return std::nullopt;
    // A key of a task makes the link one, which without its kind opens nothing.
    if (HasAnyKey(*fields, {"task", "net", "bits", "subnet", "host", "octet"})) {
        if (auto task = ReadSliderTask(*fields)) return *task;
        // The link is not tried as a series, even if it also has a seed or a level.
        return std::nullopt;
    }
    if (auto series = ReadSeries(*fields)) return *series;
    return std::nullopt;
}

std::string SliderProgramLink(const TSliderState& s) {
    std::string text = "ip=" + std::to_string(s.octets[0]) + "." + std::to_string(s.octets[1]) + "." +
                       std::to_string(s.octets[2]) + "." + std::to_string(s.octets[3]);
    // The class is written as its prefix length, so item 1 gives 16. With no class chosen the
    // field is left out.
    if (s.classItem >= 0 && s.classItem < 3) text += "&class=" + std::to_string(8 * (s.classItem + 1));
    // The number of bits is written only when subnetting is on.
    text += s.subnetted ? "&subnetted=1&bits=" + std::to_string(s.bits) : "&subnetted=0";
    return text;
}

}  // namespace practice
