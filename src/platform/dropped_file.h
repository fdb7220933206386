// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QUrl>

// What a drag and drop carries for Tidemark: one local schedule (.dts), week schedule
// (.dtw) or iCalendar (.ics, offered for import) file, told by its extension; anything else
// (several files, another extension, a remote address) is nothing to take.
enum class DroppedFileKind { None, Schedule, WeekSchedule, Calendar };

struct DroppedFile {
    DroppedFileKind kind = DroppedFileKind::None;
    QString path;

    bool operator==(const DroppedFile&) const = default;
};

inline DroppedFile droppedFile(const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("dts"), Qt::CaseInsensitive) == 0)
        return {DroppedFileKind::Schedule, path};
    if (suffix.compare(QLatin1String("dtw"), Qt::CaseInsensitive) == 0)
        return {DroppedFileKind::WeekSchedule, path};
    if (suffix.compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0)
        return {DroppedFileKind::Calendar, path};
    return {};
}
