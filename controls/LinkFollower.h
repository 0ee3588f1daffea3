#pragma once
// A link the user gives a program while it runs (the page's address changed by a pasted link,
// Back or Forward), applied as the user's input by the program's own way of applying one.
// While a modal form shows the program takes no other input, so the link waits until that
// form has gone; a later link takes the place of a waiting one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Application.h"

namespace controls {

class TLinkFollower {
public:
    using TApply = std::function<void(std::string_view link)>;

    TLinkFollower(TApplication& application, TApply apply) : application_(application), apply_(std::move(apply)) {}

    // Applies the link now, or keeps it while a modal form shows. True when it applied now.
    // An ended program takes none.
    bool Follow(std::string link);
    // After any input: a kept link applies once no modal form shows. True when one applied.
    bool Settle();
    bool Waiting() const { return waiting_.has_value(); }

private:
    void Apply(const std::string& link);

    TApplication& application_;
    TApply apply_;
    std::optional<std::string> waiting_;
};

}  // namespace controls
