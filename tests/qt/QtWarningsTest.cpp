// A warning from Qt fails the real-widget test that caused it, unless the test expects it.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtGlobal>

#include "tests/qt/QtWarnings.h"

namespace {

TEST(QtWarnings, AWarningFailsTheTestWithItsMessage) {
    EXPECT_NONFATAL_FAILURE(qWarning("No widget for control Octet"), "Qt warning: No widget for control Octet");
}

TEST(QtWarnings, AnExpectedWarningIsKeptForTheTest) {
    ExpectedQtWarnings warnings;
    qWarning("expected");
    EXPECT_EQ(warnings.seen, std::vector<std::string>{"expected"});
}

}  // namespace
