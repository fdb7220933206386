// SPDX-License-Identifier: GPL-3.0-or-later
// A schedule file may hold up to 255 items, a day 50: opening such a file says so, and a
// save over it asks before it drops the others.
#include "document_fixture.h"
#include "message_catalogue.h"
#include "schedule_file_format.h"

using namespace document_fixture;

namespace {

using SaveResult = DayFileCommands::SaveResult;

constexpr int kHeld = 60;

// How many items the file at `path` holds.
int heldIn(const QString& path) {
    ScheduleFile file;
    file.setPath(path);
    return file.read() != nullptr ? file.heldFrameCount() : -1;
}

class LongerFile : public DocumentTest {
protected:
    void SetUp() override {
        DayPlan plan(schedule_file_format::maxFrameCount);
        for (int i = 0; i < kHeld; ++i)
            plan.append(
                makeFrame(QStringLiteral("Item %1").arg(i + 1), i * 24 / 60, i * 24 % 60, 0, 24));
        path = pathOf(QStringLiteral("long.dts"));
        writeBytes(path, schedule_file_format::encode(plan, QStringLiteral("Long")));
        commands.openFile(path);
    }
    QString path;
};

TEST_F(LongerFile, OpeningSaysThatTheFirstFiftyAreShown) {
    ASSERT_EQ(document.filePath(), path);
    EXPECT_EQ(document.plan().count(), 50);
    EXPECT_EQ(document.plan().item(49)->name(), QStringLiteral("Item 50"));
    ASSERT_EQ(prompter.asked.size(), 1) << promptTexts().join(u';').toStdString();
    EXPECT_EQ(prompter.asked[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(prompter.asked[0].text.contains(path));
    EXPECT_TRUE(prompter.asked[0].text.contains(QLatin1String("holds 60 items")))
        << promptTexts().join(u';').toStdString();
    EXPECT_TRUE(prompter.asked[0].text.contains(QLatin1String("the first 50 are shown")))
        << promptTexts().join(u';').toStdString();

    // A file of a day's size says nothing.
    const QString shortPath = pathOf(QStringLiteral("short.dts"));
    writeDayFile(shortPath, dayOf({"Work"}));
    prompter.asked.clear();
    commands.openFile(shortPath);
    EXPECT_EQ(document.filePath(), shortPath);
    EXPECT_TRUE(prompter.asked.isEmpty()) << promptTexts().join(u';').toStdString();
}

// Cancel keeps every item of the file and the edit unsaved; OK saves the 50 (the backup
// keeps the 60), and the next save asks nothing.
TEST_F(LongerFile, SavingOverItAsksBeforeDroppingTheOthers) {
    struct Case {
        PromptAnswer answer;
        SaveResult result;
        int held;
        bool modified;
    } cases[] = {
        {PromptAnswer::Cancel, SaveResult::Cancelled, kHeld, true},
        {PromptAnswer::Ok, SaveResult::Saved, 50, false},
    };
    document.setTitle(QStringLiteral("Edited"));
    for (const Case& c : cases) {
        prompter.asked.clear();
        prompter.queueAnswer(c.answer);
        EXPECT_EQ(commands.save(), c.result);
        ASSERT_EQ(prompter.asked.size(), 1) << promptTexts().join(u';').toStdString();
        EXPECT_TRUE(prompter.asked[0].text.contains(
            QLatin1String("holds 60 items and the day keeps 50: saving drops the other 10")))
            << promptTexts().join(u';').toStdString();
        EXPECT_EQ(heldIn(path), c.held);
        EXPECT_EQ(document.isModified(), c.modified);
    }
    EXPECT_EQ(heldIn(path + QStringLiteral(".BAK").replace(QLatin1String(".dts"), QString())), -1);
    EXPECT_EQ(heldIn(pathOf(QStringLiteral("long.BAK"))), kHeld);

    document.setTitle(QStringLiteral("Again"));
    prompter.asked.clear();
    EXPECT_EQ(commands.save(), SaveResult::Saved);
    EXPECT_TRUE(prompter.asked.isEmpty()) << promptTexts().join(u';').toStdString();
}

// Another file leaves the longer one whole: Save As does not ask.
TEST_F(LongerFile, SavingElsewhereAsksNothing) {
    prompter.asked.clear();
    const QString other = pathOf(QStringLiteral("other.dts"));
    EXPECT_EQ(commands.saveAs(other), SaveResult::Saved);
    EXPECT_TRUE(prompter.asked.isEmpty()) << promptTexts().join(u';').toStdString();
    EXPECT_EQ(heldIn(other), 50);
    EXPECT_EQ(heldIn(path), kHeld);
}

} // namespace
