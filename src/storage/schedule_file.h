// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_handler.h"

#include <QString>

#include <memory>

class DayPlan;

// A schedule file (.dts) on disk: one day plan with a title.
class ScheduleFile : public FileHandler {
public:
    static constexpr quint16 DefaultSaveFlags = KeepBackup | AskBeforeReplace;

    explicit ScheduleFile(Prompter* prompter = nullptr);
    ~ScheduleFile() override;

    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    // Set by a successful read; written by write (cut to 64 characters).
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    quint16 saveFlags() const { return m_saveFlags; }
    void setSaveFlags(quint16 flags) { m_saveFlags = flags; }

    // Reads the file at path(). Returns the plan read, owned by this object, or nullptr
    // with lastError() 20 (not a schedule file) or 21 (missing, short or damaged file);
    // the previous plan is dropped either way and title() changes only on success.
    const DayPlan* read();
    // The plan of the last successful read, or nullptr.
    const DayPlan* plan() const { return m_plan.get(); }
    // How many items the file of the last successful read holds: more than the plan's
    // when the file has more than a day's 50 (its format takes 255).
    int heldFrameCount() const { return m_heldFrameCount; }

    // Writes the frames in use of `plan` with title() to path() and answers lastError():
    // 0 written, 8 the replace question was cancelled, 9 failed (also without a path). The
    // failure itself has been shown through the Prompter.
    int write(const DayPlan& plan);

    // The frame count from the header and title record only; 0 with lastError() 20 or 21
    // for a wrong magic or a damaged title record, 0 with lastError() 0 when the file
    // cannot be read.
    int frameCountOf(const QString& path);

private:
    QString m_path;
    QString m_title;
    quint16 m_saveFlags = DefaultSaveFlags;
    int m_heldFrameCount = 0;
    std::unique_ptr<DayPlan> m_plan;
};
