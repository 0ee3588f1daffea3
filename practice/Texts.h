#pragma once
// Every word the practice core puts in front of a student, in one place for translations. A
// sentence is whole, its figures named in braces, so a translation may reorder them.

#include <string_view>

namespace practice::texts {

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

}  // namespace practice::texts
