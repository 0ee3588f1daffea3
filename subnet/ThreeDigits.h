#pragma once
// An octet as the program writes it in dotted decimal fields and lists: three digits, with
// leading zeros ("007").

#include <cstdint>
#include <string>

inline void AppendThreeDigits(std::string& text, std::uint8_t octet) {
    text += static_cast<char>('0' + octet / 100);
    text += static_cast<char>('0' + octet / 10 % 10);
    text += static_cast<char>('0' + octet % 10);
}
