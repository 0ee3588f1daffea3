#pragma once
// A task of the slider calculator: an address to find with the sliders, the class and
// "Subnetted", and the check of what the student set.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "practice/Answers.h"
#include "practice/Level.h"
#include "practice/PracticeLink.h"
#include "practice/Random.h"

namespace practice {

enum class TSliderTaskKind { Broadcast, Network, Host, FirstHost, LastHost, Class };

struct TSliderTask {
    TSliderTaskKind kind = TSliderTaskKind::Broadcast;
    TAddress network{};      // a classful network, its host octets 0 (not for Class)
    int bits = 2;            // borrowed, 2 to the class's most, as the slider allows
    std::uint32_t subnet = 0;  // the subnet number, the value of the subnet part
    std::uint32_t host = 0;    // the host number of a Host task, 1 to the last usable
    int firstOctet = 1;      // of a Class task: 1 to 126 or 128 to 223
    bool operator==(const TSliderTask&) const = default;
};

// What the slider calculator is set to: the octet bars, the class item (0 for A, 1 for B,
// 2 for C, -1 for none), "Subnetted" and the borrowed-bits bar.
struct TSliderState {
    std::array<int, 4> octets{};
    int classItem = -1;
    bool subnetted = false;
    int bits = 0;
    bool operator==(const TSliderState&) const = default;
};

// What a check finds wrong, in this order.
enum class TSliderVerdict { Class, Network, Bits, Subnet, Host };

TSliderTask NextSliderTask(TRandom& random, TLevel level);

// The task in words (Texts.h).
std::string TaskSentence(const TSliderTask& task);
// The sentence of a verdict.
std::string_view VerdictText(TSliderVerdict verdict);

// One setting that answers the task: the other octets 0 for a Class task.
TSliderState AnswerOf(const TSliderTask& task);
// What is wrong with state as an answer to task; empty when it is right. The address is cut
// into its parts by the task's class and bits, so a wrong class or wrong bits are named alone
// and the parts still judged; a Class task judges the class and the first octet only.
std::vector<TSliderVerdict> JudgeSlider(const TSliderTask& task, const TSliderState& state);

// The task's practice link and back ("practice&task=broadcast&net=172.16.0.0&bits=4&subnet=5",
// "practice&task=host&...&host=7", "practice&task=class&octet=150"); reading keeps a valid
// task only.
std::string SliderTaskLink(const TSliderTask& task);
std::optional<TSliderTask> ReadSliderTask(const TPracticeFields& fields);
// What a practice link of the slider calculator opens: one task, or a series (a link with none
// of a task's keys, its seed and level read by ReadSeries).
std::optional<std::variant<TSliderTask, TSeries>> ReadSliderPractice(std::string_view text);

// The slider calculator's own link of a state (the link syntax it reads today).
std::string SliderProgramLink(const TSliderState& state);

}  // namespace practice
