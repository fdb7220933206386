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

    QString path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    // Set by a successful read; written by write (cut to 64 characters).
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    quint16 saveFlags() const { return saveFlags_; }
    void setSaveFlags(quint16 flags) { saveFlags_ = flags; }

    // Reads the file at path(). Returns the plan read, owned by this object, or nullptr
    // with lastError() 20 (not a schedule file) or 21 (missing, short or damaged file);
    // the previous plan is dropped either way and title() changes only on success.
    const DayPlan* read();
    // The plan of the last successful read, or nullptr.
    const DayPlan* plan() const { return plan_.get(); }
    // How many items the file of the last successful read holds: more than the plan's
    // when the file has more than a day's 50 (its format takes 255).
    int heldFrameCount() const { return heldFrameCount_; }

    // Writes the frames in use of `plan` with title() to path() and answers lastError():
    // 0 written, 8 the replace question was cancelled, 9 failed (also without a path). The
    // failure itself has been shown through the Prompter.
    int write(const DayPlan& plan);

    // The frame count from the header and title record only; 0 with lastError() 20 or 21
    // for a wrong magic or a damaged title record, 0 with lastError() 0 when the file
    // cannot be read.
    int frameCountOf(const QString& path);

private:
    QString path_;
    QString title_;
    quint16 saveFlags_ = DefaultSaveFlags;
    int heldFrameCount_ = 0;
    std::unique_ptr<DayPlan> plan_;
};
