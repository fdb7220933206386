// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_start_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// A user whose home is a fresh folder, with or without a Documents folder in it.
class DialogStartPath : public ::testing::Test {
protected:
    // The old values are read before they are overwritten, so TearDown can put them back. The
    // configuration folder moves along with the home, which keeps the real user's settings out of
    // the result.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("plans"))));
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // Deletes its folder when the fixture is destroyed, which is after TearDown has pointed HOME
    // elsewhere.
    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedConfig;
};

TEST_F(DialogStartPath, FileInUseElseDocumentsElseHome) {
    const QString plans = home.filePath(QStringLiteral("plans"));
    // Never created: only its folder exists, which is enough for the path to be accepted.
    const QString day = plans + QStringLiteral("/monday.dts");
    const QString documents = home.filePath(QStringLiteral("Documents"));
    struct Case {
        const char* what;
        QStringList candidates;
        bool withDocuments;
        QString expected;
    };
    // In the third case the empty name and the file in the absent "gone" folder are both passed
    // over, and the third candidate wins.
    const Case cases[] = {
        {"the file in use, even before it exists", {day}, true, day},
        {"a folder", {plans}, true, plans},
        {"the first that fits",
         {QString(), home.filePath(QStringLiteral("gone/x.dts")), day},
         true,
         day},
        {"a relative name is not taken against the working directory",
         {QStringLiteral("monday.dts")},
         true,
         documents},
        {"nothing in use", {}, true, documents},
        {"no Documents folder", {}, false, home.path()},
    };
    // Every pass creates or removes Documents for itself, so no case depends on what the one
    // before it left behind.
    for (const Case& c : cases) {
        if (c.withDocuments)
            ASSERT_TRUE(QDir().mkpath(documents));
        else
            ASSERT_TRUE(QDir(documents).removeRecursively());
        EXPECT_EQ(dialogStartPath(c.candidates), c.expected) << c.what;
    }
}

} // namespace
