// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment_file.h"

#include "alarm_settings.h"
#include "environment_damage_text.h"
#include "environment_file_format.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "settings_location.h"
#include "week_schedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Moves settings between memory and disk: read() decodes a file into settings_ and the caller's
// alarm and week objects, and write() encodes the same three. Those two objects are held by
// reference and must outlive this one. write() leaves an identical file alone, and otherwise has
// keepIfDamaged() set a damaged one aside before saveImage() replaces it.
EnvironmentFile::EnvironmentFile(AlarmSettings& alarmSettings, WeekSchedule& weekSchedule,
                                 Prompter* prompter)
    : FileHandler(prompter), alarmConfig_(alarmSettings), weekConfig_(weekSchedule) {}

QString EnvironmentFile::environmentPath() {
    return settings_location::environmentFile();
}

QString EnvironmentFile::damagedPathOf(const QString& path) {
    return path + QStringLiteral(".damaged");
}

int EnvironmentFile::read(const QString& path) {
    const qint64 size = fileSize(path, false);
    m_report = {};
    int error = kMsgDamagedFile;
    // An oversized file is not decoded at all, so the settings keep the values they had.
    if (size > environment_file_format::maxFileSize)
        m_report.damaged = true;
    else
        error = environment_file_format::decode(readFile(path, 0, size), settings_, alarmConfig_,
                                                weekConfig_, &m_report);
    setLastError(error);
    // A missing file is a first start, not a damage.
    if (!m_report.isClean() && size > 0 && prompter())
        prompter()->inform(message(kMsgWarningTitle),
                           environmentDamageText(path, m_report, damagedPathOf(path)),
                           PromptIcon::Warning);
    return error;
}

bool EnvironmentFile::keepIfDamaged(const QString& path) {
    const qint64 size = fileSize(path, false);
    if (size == 0)
        return true;
    const QByteArray image = readFile(path, 0, size);
    // Decoded into throwaway objects: only the report matters, and the settings about to be
    // written must not change.
    EnvironmentSettings settings;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentReadReport report;
    environment_file_format::decode(image, settings, alarm, week, &report);
    // decode() does not check the size limit, so it is tested here to agree with read().
    if (report.isClean() && size <= environment_file_format::maxFileSize)
        return true;
    return writeFile(damagedPathOf(path), image, 0) == WriteResult::Done;
}

bool EnvironmentFile::holds(const QString& path, const QByteArray& image) const {
    QFile file(path);
    // Comparing sizes first avoids reading a file that cannot match.
    return file.size() == image.size() && file.open(QIODevice::ReadOnly) && file.readAll() == image;
}

bool EnvironmentFile::write(const QString& path) {
    // There is no image when the alarm or week block exceeds 65535 bytes, the most its 16-bit
    // length can state.
    const std::optional<QByteArray> image =
        environment_file_format::encode(settings_, alarmConfig_, weekConfig_);
    if (!image) {
        setLastError(kMsgFileHandling);
        showError(kMsgSystemErrorTitle, kMsgFileHandling);
        return false;
    }
    // Written after every command that may change a setting: a file that already holds
    // these settings is left as it is.
    if (holds(path, *image))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Has to run while the old content is still at `path`.
    if (!keepIfDamaged(path)) {
        setLastError(kMsgFileHandling);
        return false;
    }
    return saveImage(path, *image, backup_ ? KeepBackup : 0) == kMsgNoError;
}
