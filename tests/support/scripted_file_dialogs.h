// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_dialogs.h"

#include <QList>
#include <QStringList>

// Returns queued file names (an empty string or list is a cancelled dialog).
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Request {
        QString title;
        QString directory;
        QString filter;
        int selectedFilter;
        // False for both open calls and true for saveFileName(), which is how a test tells the
        // kinds apart in `requests`.
        bool save;
    };

    // openFileName() and saveFileName() draw from this one queue, so names must be queued in the
    // order the program will ask, whichever dialog comes first.
    void queueFileName(const QString& name) { names_.append(name); }
    void queueFileNames(const QStringList& names) { lists_.append(names); }

    QString openFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override {
        requests.append({title, directory, filter, selectedFilter, false});
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }
    QStringList openFileNames(const QString& title, const QString& directory, const QString& filter,
                              int selectedFilter) override {
        // Recorded in the same list as the single-name requests but answered from lists_, so a
        // multiple choice does not use up a queued name.
        requests.append({title, directory, filter, selectedFilter, false});
        return lists_.isEmpty() ? QStringList() : lists_.takeFirst();
    }
    QString saveFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override {
        requests.append({title, directory, filter, selectedFilter, true});
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }

    QList<Request> requests;

private:
    QStringList names_;
    QList<QStringList> lists_;
};
