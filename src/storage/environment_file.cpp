// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment_file.h"

#include "environment_file_format.h"
#include "message_catalogue.h"
#include "settings_location.h"

#include <QDir>
#include <QFileInfo>

EnvironmentFile::EnvironmentFile(AlarmSettings& alarmSettings, WeekSchedule& weekSchedule,
                                 Prompter* prompter)
    : FileHandler(prompter), alarmConfig_(alarmSettings), weekConfig_(weekSchedule) {}

QString EnvironmentFile::environmentPath() {
    return settings_location::environmentFile();
}

int EnvironmentFile::read(const QString& path) {
    const qint64 size = fileSize(path, false);
    const int error = size > environment_file_format::maxFileSize
                          ? int(kMsgDamagedFile)
                          : environment_file_format::decode(readFile(path, 0, size), settings_,
                                                            alarmConfig_, weekConfig_);
    setLastError(error);
    return error;
}

bool EnvironmentFile::write(const QString& path) {
    const std::optional<QByteArray> image =
        environment_file_format::encode(settings_, alarmConfig_, weekConfig_);
    if (!image) {
        setLastError(kMsgFileHandling);
        showError(kMsgSystemErrorTitle, kMsgFileHandling);
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return saveImage(path, *image, backup_ ? KeepBackup : 0) == kMsgNoError;
}
