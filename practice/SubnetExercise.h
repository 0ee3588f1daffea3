#pragma once
// An exercise of the tabbed calculator: the inputs it sets (a classful network, its subnet
// bits, a host within it, a subnet to list) and the results the student is to work out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "practice/Answers.h"
#include "practice/PracticeLink.h"
#include "practice/Random.h"

namespace practice {

// A result of the main page, or of a listed row of "Subnet Details".
enum class TSubnetField : std::uint8_t {
    Class,
    BitsAvailable,
    Subnets,
    HostsPerSubnet,
    UsableSubnets,
    UsableHosts,
    MaskBinary,
    Mask,
    HostBinary,
    NetworkPortion,
    NetworkPortionBinary,
    HostPortion,
    HostPortionBinary,
    RowAddress,
    RowRole,
};
inline constexpr int kMainPageFields = 13;  // Class to HostPortionBinary

// How an answer to the field is read.
enum class TAnswerKind { ClassLetter, Count, Dotted, Binary, Portion, Role };
TAnswerKind AnswerKindOf(TSubnetField field);

// Whether answer says what shown says, each read as the field's answers are read; a shown
// text that does not read (the calculator's "too large") has no right answer. A portion in
// binary is read against the places that shown leaves to it.
bool SameAnswer(TSubnetField field, std::string_view shown, std::string_view answer);

struct TSubnetExercise {
    TAddress network{};
    int bits = 0;
    TAddress host{};
    int subnet = 0;                    // the subnet listed on "Subnet Details"; 0 for none
    std::vector<TSubnetField> asked;   // main-page fields, in the order of TSubnetField
    std::vector<int> rows;             // rows of the listed subnet whose address and role are asked
    bool operator==(const TSubnetExercise&) const = default;
};

// The class letter of the network, A, B or C.
char ClassOf(const TSubnetExercise& exercise);
// The rows the calculator lists for the exercise's subnet: one per address, at most 256.
int ListedRows(const TSubnetExercise& exercise);

// A new exercise of the level, drawn from random.
TSubnetExercise NextSubnetExercise(TRandom& random, TLevel level);

// The exercise's practice link, and back. Reading keeps a valid exercise only: a network of
// class A, B or C with its host octets 0, bits the class allows, a host within the network, a
// subnet the bits give (or 0) and rows the subnet lists. Without "ask" every main-page field
// is asked; "rows" needs a subnet.
std::string SubnetExerciseLink(const TSubnetExercise& exercise);
std::optional<TSubnetExercise> ReadSubnetExercise(const TPracticeFields& fields);

// What a practice link of the tabbed calculator opens: one exercise, or a series (a link with
// none of an exercise's keys, its seed and level read by ReadSeries).
std::optional<std::variant<TSubnetExercise, TSeries>> ReadSubnetPractice(std::string_view text);

// The calculator's own link of the exercise's inputs (the link syntax it reads today); the
// subnet only when there is one to list.
std::string SubnetProgramLink(const TSubnetExercise& exercise);

}  // namespace practice
