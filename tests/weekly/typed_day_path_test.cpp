// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_day_path.h"

#include <gtest/gtest.h>

// Surrounding white space is dropped. An absolute path, a leading ~/ or a file address does not
// use the week's folder; other names are joined to it, with dots and doubled slashes resolved.
// ~other is an ordinary name, and blank input gives an empty path, not the folder itself.
TEST(TypedDayPath, TakesWhatWasTypedAsAFileOfTheWeeksFolder) {
    const QString week = QStringLiteral("/home/u/plans");
    const QString home = QStringLiteral("/home/u");
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"/srv/days/mon.dts", "/srv/days/mon.dts"},
        {"mon.dts", "/home/u/plans/mon.dts"},
        {"  mon.dts\t", "/home/u/plans/mon.dts"},
        {"../old/mon.dts", "/home/u/old/mon.dts"},
        {"./a//b/../mon.dts", "/home/u/plans/a/mon.dts"},
        {"~/mon.dts", "/home/u/mon.dts"},
        {"~other/mon.dts", "/home/u/plans/~other/mon.dts"},
        {"file:///srv/days/%E6%9C%88.dts", "/srv/days/月.dts"},
        {"file:/srv/mon.dts", "/srv/mon.dts"},
        {"月曜 日.dts", "/home/u/plans/月曜 日.dts"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedDayPath(QString::fromUtf8(c.typed), week, home), QString::fromUtf8(c.path))
            << c.typed;
}
