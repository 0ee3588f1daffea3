#pragma once
// Collects the rules a window breaks. A rule's text is put together only when it is broken, so
// checking after every fuzzed action costs no allocations while all is well.

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Checker {
public:
    // The rule is the parts of its text joined, such as a control's name and what it must show.
    template <class... Parts>
    void Expect(bool holds, const Parts&... rule) {
        if (holds) return;
        std::string text;
        (text.append(std::string_view(rule)), ...);
        violations.push_back(std::move(text));
    }

    std::vector<std::string> violations;
};

}  // namespace fuzz
