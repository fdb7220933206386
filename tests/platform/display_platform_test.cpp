// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_platform.h"

#include <gtest/gtest.h>

namespace {

// Checks which Qt platform name is preferred for a given environment and command line. Each
// session is turned into a QProcessEnvironment and an argument list of its own, so the real
// environment of the test run plays no part. The expected name is "xcb" only when both display
// variables have a value and the user has not picked a platform. An empty name stands for no
// preference.
struct Session {
    const char* what;
    QStringList environment; // NAME=value
    QStringList arguments;   // after the program name
    QByteArray platform;
};

class DisplayPlatform : public ::testing::TestWithParam<Session> {};

TEST_P(DisplayPlatform, XwaylandUnlessTheUserChose) {
    const Session& session = GetParam();
    QProcessEnvironment environment;
    // Splits at the first equals sign only, so a value may contain more of them.
    // "WAYLAND_DISPLAY=" inserts the variable with an empty value, which differs from leaving it
    // out.
    for (const QString& pair : session.environment)
        environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    const QStringList arguments = QStringList{QStringLiteral("tidemark")} + session.arguments;
    EXPECT_EQ(display_platform::preferred(arguments, environment), session.platform)
        << session.what;
}

const QString wayland = QStringLiteral("WAYLAND_DISPLAY=wayland-1");
const QString x11 = QStringLiteral("DISPLAY=:1");

// The last case shows that "--" ends the options: the "-platform" after it is a file name and does
// not count as a choice.
INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayPlatform,
    ::testing::Values(
        Session{"Wayland with Xwayland", {wayland, x11}, {}, "xcb"},
        Session{"a file given", {wayland, x11}, {QStringLiteral("day.dts")}, "xcb"},
        Session{"Wayland only", {wayland}, {}, ""}, Session{"X only", {x11}, {}, ""},
        Session{"an empty Wayland name", {QStringLiteral("WAYLAND_DISPLAY="), x11}, {}, ""},
        Session{"QT_QPA_PLATFORM chosen",
                {wayland, x11, QStringLiteral("QT_QPA_PLATFORM=wayland")},
                {},
                ""},
        Session{"-platform chosen",
                {wayland, x11},
                {QStringLiteral("-platform"), QStringLiteral("wayland")},
                ""},
        Session{"--platform chosen",
                {wayland, x11},
                {QStringLiteral("--platform"), QStringLiteral("wayland")},
                ""},
        Session{"a file named -platform after --",
                {wayland, x11},
                {QStringLiteral("--"), QStringLiteral("-platform")},
                "xcb"}));

} // namespace
