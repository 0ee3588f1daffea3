#pragma once
// What a screen reader meets going through a window in its reading order
// (TWinControl::ReadingOrder), which the page's narrow layout also shows down the screen: in
// every container each caption just before the controls it describes, with nothing between
// them but others it describes and the separators of an address (labels that name nothing and
// are named by nothing, its dots), and the parts of one caption in the order of their places
// ("octet 1" to "octet 4"; "byte 1 in binary" to "byte 4 in binary"). A list (a grid) is
// named by the heading over it, with what chooses the list between them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/Label.h"
#include "controls/StringGrid.h"

namespace reading {

inline std::string Where(const controls::TControl& c) { return c.Parent()->Name() + "." + c.Name(); }

inline void ExpectCaptionsBeforeWhatTheyDescribe(const controls::TWinControl& parent) {
    const std::vector<controls::TControl*> order = parent.ReadingOrder();
    const auto names = [&](const controls::TControl* label) {
        return std::any_of(order.begin(), order.end(), [&](const auto* c) { return c->DescribedBy() == label; });
    };
    const auto separator = [&](const controls::TControl* c) {
        return dynamic_cast<const controls::TLabel*>(c) && !c->DescribedBy() && !names(c);
    };
    // The places of one caption's controls, by their kind: the numbers of "byte # in binary".
    std::map<std::string, std::vector<int>> places;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const controls::TControl& c = *order[i];
        const controls::TLabel* caption = c.DescribedBy();
        if (caption && caption->Parent() == &parent && !dynamic_cast<const controls::TStringGrid*>(&c)) {
            std::size_t j = i;
            while (j > 0 && order[j - 1] != caption) {
                --j;
                EXPECT_TRUE(order[j]->DescribedBy() == caption || separator(order[j]))
                    << Where(*order[j]) << " stands between " << caption->Name() << " and " << c.Name();
            }
            EXPECT_GT(j, 0u) << caption->Name() << " comes after " << Where(c) << ", which it describes";
            const std::string name = c.AccessibleName();
            const std::size_t comma = name.find(", ");
            if (comma != std::string::npos) {
                std::string kind = caption->Name() + ":" + name.substr(comma);
                int number = 0;
                for (char& ch : kind)
                    if (std::isdigit(static_cast<unsigned char>(ch))) {
                        number = number * 10 + (ch - '0');
                        ch = '#';
                    }
                places[kind].push_back(number);
            }
        }
        if (const auto* inner = dynamic_cast<const controls::TWinControl*>(&c))
            ExpectCaptionsBeforeWhatTheyDescribe(*inner);
    }
    for (const auto& [kind, numbers] : places)
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end())) << parent.Name() << ": " << kind << " out of order";
}

}  // namespace reading
