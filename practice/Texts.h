#pragma once
// Every word practice puts in front of a student, in both programs, in one place for translations. A
// sentence is whole, its figures named in braces, so a translation may reorder them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace practice::texts {

// The tabbed calculator's practice: its buttons, score, and a checked field's marks.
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

// The slider calculator's tasks: {class} the letter, {net} the network, {bits} the borrowed
// bits, {subnet} and {host} the numbers, {octet} a first octet.
inline constexpr std::string_view kBroadcastTask =
    "Class {class} network {net} with {bits} bits borrowed: set the broadcast address of subnet {subnet}";
inline constexpr std::string_view kNetworkTask =
    "Class {class} network {net} with {bits} bits borrowed: set the network address of subnet {subnet}";
inline constexpr std::string_view kHostTask =
    "Class {class} network {net} with {bits} bits borrowed: set host {host} of subnet {subnet}";
inline constexpr std::string_view kFirstHostTask =
    "Class {class} network {net} with {bits} bits borrowed: set the first usable host of subnet {subnet}";
inline constexpr std::string_view kLastHostTask =
    "Class {class} network {net} with {bits} bits borrowed: set the last usable host of subnet {subnet}";
inline constexpr std::string_view kClassTask = "Set the class of an address whose first octet is {octet}";

// What a check of the sliders finds wrong, one sentence each.
inline constexpr std::string_view kWrongClass = "The class is wrong.";
inline constexpr std::string_view kWrongNetwork = "The network part is wrong.";
inline constexpr std::string_view kWrongBits = "The borrowed bits are wrong.";
inline constexpr std::string_view kWrongSubnet = "The subnet part is wrong.";
inline constexpr std::string_view kWrongHost = "The host part is wrong.";

// A sentence with its figures put in: every "{name}" becomes its value.
std::string Filled(std::string_view sentence,
                   std::initializer_list<std::pair<std::string_view, std::string>> figures);

}  // namespace practice::texts
