// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_handler.h"
#include "week_schedule.h"
#include "week_schedule_block.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// A week schedule file (.dtw): the magic, then the day block naming one schedule file
// per weekday.
class WeekScheduleFile : public FileHandler {
public:
    static constexpr char Magic[] = "_JOWKSCHCONFIG__";
    static constexpr int HeaderSize = 64;
    // Seven paths of a few kilobytes each; a larger file is not a week file.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit WeekScheduleFile(Prompter* prompter = nullptr);
    ~WeekScheduleFile() override;

    QString path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    // Week files keep a backup and are replaced without a question. The backup is
    // NAME.BAKW, so a week file and a schedule file of one base name keep their own.
    QString backupPathFor(const QString& path) const override;
    quint8 writeFlags() const { return writeFlags_; }
    void setWriteFlags(quint8 flags) { writeFlags_ = flags; }

    // Reads path(): the days read (owned by this object, auto-open settings cleared), or
    // nullptr with lastError() 21 (missing, short, damaged), 24 (not a week schedule
    // file), 34 (no permission to read it) or 35 (not a regular file). Nothing is read without a
    // path. The previous result is dropped first.
    const WeekSchedule* read();
    const WeekSchedule* config() const { return config_.get(); }

    // Writes config's seven days to path(); answers lastError(): 0 written, 8 the replace
    // question was cancelled, 9 failed (also without a path).
    int write(const WeekSchedule& config);

    // The first 16 bytes of the file are the week schedule magic.
    bool isWeekFile(const QString& path) const;

    static QByteArray encode(const WeekSchedule& config);
    // 0 with `config` replaced, or 21 or 24 with `config` untouched.
    static int decode(QByteArrayView image, WeekSchedule& config);

private:
    static bool hasMagic(QByteArrayView image);

    QString path_;
    quint8 writeFlags_ = KeepBackup;
    std::unique_ptr<WeekSchedule> config_;
};
