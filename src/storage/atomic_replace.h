// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

class FileSystemCalls;
class QIODevice;

// Why a save failed: a catalogue message and the system's error number (0 when none).
struct SaveFailure {
    int message = 0;
    int error = 0;
};

// One save of a file. The new content goes to a hidden temporary file beside the target
// (".NAME.tdmk-XXXXXX"), which is synced and closed before anything else changes; only
// then is the old content kept as the backup and the temporary file renamed over the
// target, and the folder synced. Any failure leaves the target as it was and removes the
// temporary file.
class AtomicReplace {
public:
    using ImageWriter = std::function<bool(QIODevice&, const QByteArray&)>;

    AtomicReplace(FileSystemCalls& calls, QString target);
    ~AtomicReplace();
    AtomicReplace(const AtomicReplace&) = delete;
    AtomicReplace& operator=(const AtomicReplace&) = delete;

    // Writes the temporary file with `mode` (and `group` when not -1) through `writer`.
    std::optional<SaveFailure> writeTemporary(const QByteArray& image, mode_t mode, gid_t group,
                                              const ImageWriter& writer);
    // Gives the target's current content the name `backupPath` too, replacing an older
    // backup in one step: a second link of the same file (so it keeps its owner and
    // permissions), or a copy with the same permissions where links are not possible.
    std::optional<SaveFailure> keepBackup(const QString& backupPath);
    // Renames the temporary file over the target and syncs the folder.
    std::optional<SaveFailure> commit();

    // Removes the temporary files that earlier saves of `target` (and of its backup)
    // left when they were killed.
    static void removeStaleTemporaries(const QString& target);
    // The permissions a new file gets from this process's umask.
    static mode_t newFileMode();

private:
    std::optional<SaveFailure> writeDescriptor(int fd, const QByteArray& image,
                                               const ImageWriter& writer);
    std::optional<SaveFailure> copyInto(const QString& source, const QString& copy);
    int createTemporary(const QString& forName, QString& created) const;
    void removeTemporary();

    FileSystemCalls& calls_;
    QString target_;
    QString temporary_;
};
