#pragma once
// Every word practice puts in front of a student, in both programs, in one place for translations. A
// sentence is whole, its figures named in braces, so a translation may reorder them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The mark that xgettext reads for the catalogues; a text is translated where it is shown, with
// Translated (the programs' start-up hands over the lookup: this library needs only the
// standard library).
#ifndef NC_NOOP
#define NC_NOOP(context, text) text
#endif

namespace practice::texts {

// The tabbed calculator's practice: its buttons, score, and a checked field's marks.
inline constexpr std::string_view kPractice = NC_NOOP("Practice", "Practice");
inline constexpr std::string_view kCheck = NC_NOOP("Practice", "Check");
inline constexpr std::string_view kShowAnswer = NC_NOOP("Practice", "Show answer");
inline constexpr std::string_view kNext = NC_NOOP("Practice", "Next");
inline constexpr std::string_view kStop = NC_NOOP("Practice", "Stop");
// The session's score: {right} answers right of {checked} checked.
inline constexpr std::string_view kScore = NC_NOOP("Practice", "Score: {right}/{checked}");
// What a check says, once, to a screen reader: {right} of the {asked} answers.
inline constexpr std::string_view kChecked = NC_NOOP("Practice", "{right} of {asked} right");
// A checked field's mark, its hint and accessible description.
inline constexpr std::string_view kRight = NC_NOOP("Practice", "right");
inline constexpr std::string_view kWrongEmpty = NC_NOOP("Practice", "wrong: no answer");
inline constexpr std::string_view kWrong = NC_NOOP("Practice", "wrong: not what these inputs give");

// The slider calculator's tasks: {class} the letter, {net} the network, {bits} the borrowed
// bits, {subnet} and {host} the numbers, {octet} a first octet.
inline constexpr std::string_view kBroadcastTask =
    NC_NOOP("Practice", "Class {class} network {net} with {bits} bits borrowed: set the broadcast address of subnet {subnet}");
inline constexpr std::string_view kNetworkTask =
    NC_NOOP("Practice", "Class {class} network {net} with {bits} bits borrowed: set the network address of subnet {subnet}");
inline constexpr std::string_view kHostTask =
    NC_NOOP("Practice", "Class {class} network {net} with {bits} bits borrowed: set host {host} of subnet {subnet}");
inline constexpr std::string_view kFirstHostTask =
    NC_NOOP("Practice", "Class {class} network {net} with {bits} bits borrowed: set the first usable host of subnet {subnet}");
inline constexpr std::string_view kLastHostTask =
    NC_NOOP("Practice", "Class {class} network {net} with {bits} bits borrowed: set the last usable host of subnet {subnet}");
inline constexpr std::string_view kClassTask = NC_NOOP("Practice", "Set the class of an address whose first octet is {octet}");

// What a check of the sliders finds wrong, one sentence each.
inline constexpr std::string_view kWrongClass = NC_NOOP("Practice", "The class is wrong.");
inline constexpr std::string_view kWrongNetwork = NC_NOOP("Practice", "The network part is wrong.");
inline constexpr std::string_view kWrongBits = NC_NOOP("Practice", "The borrowed bits are wrong.");
inline constexpr std::string_view kWrongSubnet = NC_NOOP("Practice", "The subnet part is wrong.");
inline constexpr std::string_view kWrongHost = NC_NOOP("Practice", "The host part is wrong.");
// A check of the sliders that finds nothing wrong.
inline constexpr std::string_view kSliderRight = NC_NOOP("Practice", "Right: that is the answer.");

// The lookup the texts are shown through, context and text: the programs' own, set once at
// start-up; none leaves every text the design's English.
using TTranslator = std::string_view (*)(std::string_view context, std::string_view text);
void SetTranslator(TTranslator translator);
// text in the language shown, its context "Practice"; or another window's text, by its context.
std::string_view Translated(std::string_view text);
std::string_view Translated(std::string_view context, std::string_view text);

// A sentence, translated, with its figures put in: every "{name}" becomes its value.
std::string Filled(std::string_view sentence,
                   std::initializer_list<std::pair<std::string_view, std::string>> figures);

}  // namespace practice::texts
