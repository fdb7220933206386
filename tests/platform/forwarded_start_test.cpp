// SPDX-License-Identifier: GPL-3.0-or-later
#include "forwarded_start.h"

#include <gtest/gtest.h>

namespace {

class ForwardedStartLine : public ::testing::TestWithParam<ForwardedStart> {};

// Whatever a start forwards comes out whole, and a start without a token sends what every
// earlier version sent: the path alone.
TEST_P(ForwardedStartLine, ComesOutAsItWentIn) {
    const ForwardedStart& start = GetParam();
    const QString line = encodeForwardedStart(start);
    EXPECT_EQ(decodeForwardedStart(line), start);
    if (start.activationToken.isEmpty()) {
        EXPECT_EQ(line, start.file);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ForwardedStartLine,
    ::testing::Values(ForwardedStart{},
                      ForwardedStart{QStringLiteral("/home/u/a day.dts"), QString()},
                      ForwardedStart{QString(), QStringLiteral("sway-token_1")},
                      ForwardedStart{QStringLiteral("/home/u/週.dtw"),
                                     QStringLiteral("6f1d0a92-52c1")}));

} // namespace
