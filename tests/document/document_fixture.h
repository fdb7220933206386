// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_document.h"
#include "day_file_commands.h"
#include "fake_clock.h"
#include "plan_builder.h"
#include "schedule_file.h"
#include "scheduling_session.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"
#include "week_context.h"
#include "week_schedule_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <ostream>

// Readable lists of texts in failure messages.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

// The day's document with its week, scheduling and file commands on scripted dialogs and a
// fake clock (Wednesday 2026-12-16 09:00), files in a scratch folder.
namespace document_fixture {

// The fake clock's weekday (0 Sunday .. 6 Saturday).
constexpr int kWednesday = 3;

// The item names of a plan in order, "|" between them: readable in a failure message.
inline QString namesOf(const DayPlan& plan) {
    QStringList names;
    for (int i = 0; i < plan.count(); ++i)
        names << plan.item(i)->name();
    return names.join(QLatin1Char('|'));
}

// A day whose items are named and an hour long each, from 09:00 on.
inline DayPlan dayOf(std::initializer_list<const char*> names) {
    DayPlan plan;
    int hour = 9;
    for (const char* name : names)
        plan.append(makeFrame(QString::fromUtf8(name), hour++, 0, 1, 0));
    return plan;
}

// Written by the storage's own writer, without a backup or a question.
inline void writeDayFile(const QString& path, const DayPlan& plan, const QString& title = {}) {
    ScheduleFile file;
    file.setSaveFlags(0);
    file.setTitle(title);
    file.setPath(path);
    ASSERT_EQ(file.write(plan), 0) << path.toStdString();
}

inline void writeWeekFile(const QString& path, const QStringList& dayFiles) {
    WeekSchedule week;
    for (int i = 0; i < dayFiles.size(); ++i)
        week.setDayFile(i, dayFiles[i]);
    WeekScheduleFile file;
    file.setWriteFlags(0);
    file.setPath(path);
    ASSERT_EQ(file.write(week), 0) << path.toStdString();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What a day file holds, as names and title; "<unreadable>" when it cannot be read.
inline QString contentOf(const QString& path) {
    ScheduleFile file;
    file.setPath(path);
    const DayPlan* plan = file.read();
    return plan == nullptr ? QStringLiteral("<unreadable>")
                           : file.title() + QLatin1Char(':') + namesOf(*plan);
}

// How the day stands before a command that may drop it.
enum class DayBefore { Unmodified, Edited, EditedFileDeleted, EditedWithoutFile, Scheduling };

// The file watches deliver their news through an application object's event loop.
class CoreApplication {
public:
    CoreApplication() {
        if (QCoreApplication::instance() == nullptr)
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv.data());
    }

private:
    int m_argc = 1;
    char m_name[14] = "document_test";
    std::array<char*, 2> m_argv{m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

class DocumentTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    // Every file and folder of the scratch folder, to show that nothing was written.
    QStringList folderListing() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // The day of "start.dts" (title "Day": Work, Lunch), opened as File > Open does.
    QString openStartDay() {
        const QString path = pathOf(QStringLiteral("start.dts"));
        writeDayFile(path, dayOf({"Work", "Lunch"}), QStringLiteral("Day"));
        commands.openFile(path);
        EXPECT_EQ(document.filePath(), path);
        return path;
    }
    // Puts the day so, nothing asked yet; answers its file: start.dts, or fresh.dts (not
    // written) for a day without one. Edited days carry the title "Edited"; a day without a
    // file is "Fresh": Draft; scheduling has added Nap to the working copy.
    QString prepareDay(DayBefore before) {
        QString path = pathOf(QStringLiteral("fresh.dts"));
        if (before == DayBefore::EditedWithoutFile) {
            document.editPlan([](DayPlan& plan) { plan.assign(dayOf({"Draft"})); });
            document.setTitle(QStringLiteral("Fresh"));
        } else {
            path = openStartDay();
        }
        if (before == DayBefore::Edited || before == DayBefore::EditedFileDeleted)
            document.setTitle(QStringLiteral("Edited"));
        if (before == DayBefore::EditedFileDeleted)
            QFile::remove(path);
        if (before == DayBefore::Scheduling) {
            session.begin();
            session.workPlan()->append(makeFrame(QStringLiteral("Nap"), 14, 0, 0, 30));
            session.markChanged(SchedulingSession::kWholePlan);
        }
        prompter.asked.clear();
        return path;
    }
    // The texts told or asked through the prompter, in order.
    QStringList promptTexts() const {
        QStringList texts;
        for (const ScriptedPrompter::Prompt& prompt : prompter.asked)
            texts << prompt.text;
        return texts;
    }

    CoreApplication application;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    FakeClock clock;
    DayDocument document;
    WeekContext week;
    SchedulingSession session{document};
    DayFileCommands commands{document, week, session, prompter, dialogs, clock};
};

} // namespace document_fixture
