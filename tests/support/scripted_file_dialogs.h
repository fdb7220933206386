#pragma once

#include "file_dialogs.h"

#include <QList>
#include <QStringList>

// Returns queued file names (an empty string is a cancelled dialog).
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Request {
        QString title;
        QString directory;
        QString filter;
        int selectedFilter;
        bool save;
    };

    void queueFileName(const QString& name) { names_.append(name); }

    QString openFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override {
        requests.append({title, directory, filter, selectedFilter, false});
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }
    QString saveFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override {
        requests.append({title, directory, filter, selectedFilter, true});
        return names_.isEmpty() ? QString() : names_.takeFirst();
    }

    QList<Request> requests;

private:
    QStringList names_;
};
