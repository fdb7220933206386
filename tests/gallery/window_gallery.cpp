// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of every window of the program in one interface language:
//   window_gallery ja|en OUTPUT_FOLDER
#include "interface_language.h"
#include "window_walk.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

int main(int argc, char* argv[]) {
    // The platform plugin is chosen while QApplication is constructed, so this must come first. A
    // value already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The walk publishes nothing and keeps no settings of the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // A missing argument reads as an empty string, and an unknown code gives -1; both end in the
    // usage message.
    const int language = uiLanguageCodes().indexOf(args.value(1));
    if (args.size() != 3 || language < 0) {
        err << "usage: window_gallery ja|en OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(args.at(2));
    // Creates the folder with its parents, and succeeds if it already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << '\n';
        return 2;
    }
    // A failed picture does not stop the walk. Exit code 1 means something was not saved or not
    // shown, 2 that the walk never started.
    int failures = 0;
    const QStringList missing =
        walkEveryWindow(language, [&](const QString& name, QWidget* window) {
            const QString file = out.filePath(name + QStringLiteral(".png"));
            if (!window->grab().save(file)) {
                err << "cannot write " << file << '\n';
                ++failures;
            }
        });
    for (const QString& name : missing)
        err << "not shown: " << name << '\n';
    return failures + missing.size() == 0 ? 0 : 1;
}
