// The random series: fixed by its seed on every platform, and its ranges kept.

#include <gtest/gtest.h>

#include <set>

#include "practice/Random.h"

using practice::TRandom;

namespace {

TEST(Random, ASeedFixesTheSeries) {
    // Written down once: any change of the generator or of its seeding shows here, and would
    // change every shared exercise of a seed.
    TRandom zero(0);
    EXPECT_EQ(zero.Next(), 11091344671253066420u);
    EXPECT_EQ(zero.Next(), 13793997310169335082u);
    EXPECT_EQ(zero.Next(), 1900383378846508768u);
    TRandom a(12345), b(12345), c(12346);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesHoldTheirEndsAndNothingElse) {
    TRandom random(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t x = random.Between(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LE(x, 3);
        seen.insert(x);
        ASSERT_LT(random.Below(3), 3u);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Between(5, 5), 5);
    EXPECT_EQ(random.Between(5, 4), 5);
    // The widest range does not overflow.
    random.Between(INT64_MIN, INT64_MAX);
    EXPECT_LT(random.Below(UINT64_MAX), UINT64_MAX);
}

}  // namespace
