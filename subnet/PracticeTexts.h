#pragma once
// Every word of the tabbed calculator's practice mode, in one place for translations. A
// sentence is whole, its figures named in braces, so a translation may reorder them.

#include <string_view>

namespace practice_texts {

inline constexpr std::string_view kPractice = "Practice";
inline constexpr std::string_view kCheck = "Check";
inline constexpr std::string_view kShowAnswer = "Show answer";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kStop = "Stop";
// The session's score: {right} answers right of {checked} checked.
inline constexpr std::string_view kScore = "Score: {right}/{checked}";
// What a check says, once, to a screen reader: {right} of the {asked} answers.
inline constexpr std::string_view kChecked = "{right} of {asked} right";
// A checked field's mark, its hint and accessible description.
inline constexpr std::string_view kRight = "right";
inline constexpr std::string_view kWrongEmpty = "wrong: no answer";
inline constexpr std::string_view kWrong = "wrong: not what these inputs give";

}  // namespace practice_texts
