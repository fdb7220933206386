// SPDX-License-Identifier: GPL-3.0-or-later
#include "recent_files_menu.h"

#include "test_language.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace {

// The File menu's fixed items; the recent entries go in before Exit (position 10).
void fillFileMenu(QMenu& menu) {
    // Each nullptr becomes a separator, so the menu holds 11 actions, with a separator at index 9
    // and Exit at index 10. The indices in the tests rest on this layout.
    const char* items[] = {"New",  "Open",    nullptr, "Overwrite", "Save As", nullptr,
                           "Page", "Printer", "Print", nullptr,     "Exit"};
    for (const char* item : items) {
        if (item)
            menu.addAction(QLatin1String(item));
        else
            menu.addSeparator();
    }
}

// Separators read as "-", so an index in the result is also the action's position in the menu.
QStringList captions(const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

// Each test builds its own menu and log, so no entries carry over. The expected captions count
// from 0 except where a test switches to English.
class RecentFilesMenuTest : public QObject {
    Q_OBJECT
private slots:
    void newestOnTopBeforeExit() {
        QMenu menu;
        fillFileMenu(menu);
        RecentFilesMenu log(10, &menu, 10);
        log.add(QStringLiteral("/d/a.dts"));
        log.add(QStringLiteral("/d/b.dts"));
        const QStringList shown = captions(menu);
        // Index 9 is the fixed separator above the entries. The second "-" comes with the entries
        // and parts them from Exit.
        QCOMPARE(shown.mid(9), (QStringList{QStringLiteral("-"), QStringLiteral("&0: /d/b.dts"),
                                            QStringLiteral("&1: /d/a.dts"), QStringLiteral("-"),
                                            QStringLiteral("Exit")}));
        QCOMPARE(log.newestPath(), QStringLiteral("/d/b.dts"));
    }

    void sameFileKeepsOneEntryOnTopButCaseMakesAnotherFile() {
        QMenu menu;
        fillFileMenu(menu);
        RecentFilesMenu log(10, &menu, 10);
        log.add(QStringLiteral("/d/a.dts"));
        log.add(QStringLiteral("/d/b.dts"));
        // The path is compared after its ".." is resolved, so this is /d/a.dts again: the entry
        // moves to the newest place and the count stays 2.
        QCOMPARE(log.add(QStringLiteral("/d/x/../a.dts")), 0);
        QCOMPARE(log.count(), 2);
        // paths() runs from oldest to newest, the reverse of the menu.
        QCOMPARE(log.paths(),
                 (QStringList{QStringLiteral("/d/b.dts"), QStringLiteral("/d/a.dts")}));
        QCOMPARE(captions(menu).at(10), QStringLiteral("&0: /d/a.dts"));

        log.add(QStringLiteral("/d/A.dts"));
        QCOMPARE(log.paths(), (QStringList{QStringLiteral("/d/b.dts"), QStringLiteral("/d/a.dts"),
                                           QStringLiteral("/d/A.dts")}));
        // A relative name is the file in the working folder.
        log.add(QStringLiteral("rel.dts"));
        QCOMPARE(log.newestPath(), QDir::current().filePath(QStringLiteral("rel.dts")));
    }

    // English counts from 1, with the access key on the last digit (1&0 for the tenth).
    void englishEntriesCountFromOne() {
        QMenu menu;
        fillFileMenu(menu);
        RecentFilesMenu log(10, &menu, 10);
        // 9.dts ends up newest, at menu index 10, and 0.dts oldest, at index 19.
        for (int i = 0; i < 10; ++i)
            log.add(QStringLiteral("/d/%1.dts").arg(i));
        useLanguage(kLanguageEnglish);
        // Entries already in the menu get their captions in the new language from this call.
        log.renumber();
        QCOMPARE(captions(menu).at(10), QStringLiteral("&1: /d/9.dts"));
        QCOMPARE(captions(menu).at(19), QStringLiteral("1&0: /d/0.dts"));
        QCOMPARE(log.path(0), QStringLiteral("/d/0.dts"));
        log.add(QStringLiteral("/d/new.dts"));
        QCOMPARE(captions(menu).at(10), QStringLiteral("&1: /d/new.dts"));
        // Back to Japanese, whose numbering from 0 the other tests expect.
        useLanguage(kLanguageJapanese);
        log.renumber();
        QCOMPARE(captions(menu).at(10), QStringLiteral("&0: /d/new.dts"));
        // new.dts was the eleventh file and pushed out 0.dts, so 1.dts is now the last entry.
        QCOMPARE(captions(menu).at(19), QStringLiteral("&9: /d/1.dts"));
    }

    void eleventhFileDropsTheOldest() {
        QMenu menu;
        fillFileMenu(menu);
        RecentFilesMenu log(10, &menu, 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(log.add(QStringLiteral("/d/%1.dts").arg(i)), 0);
        // add() answered 0 while there was room; here it answers 1, as 0.dts has to go.
        QCOMPARE(log.add(QStringLiteral("/d/10.dts")), 1);
        QCOMPARE(log.count(), 10);
        QCOMPARE(log.path(0), QStringLiteral("/d/1.dts"));
        const QStringList shown = captions(menu);
        QCOMPARE(shown.at(10), QStringLiteral("&0: /d/10.dts"));
        QCOMPARE(shown.at(19), QStringLiteral("&9: /d/1.dts"));
        // The 11 fixed actions, the 10 entries and the one separator added with them.
        QCOMPARE(shown.size(), 11 + 10 + 1);
    }

    void clickingAnEntryOpensItsPath() {
        QMenu menu;
        fillFileMenu(menu);
        RecentFilesMenu log(10, &menu, 10);
        QString opened;
        log.setOnOpen([&opened](const QString& path) { opened = path; });
        // The name holds the same colon and space that follow the number in a caption, so the path
        // must come through whole despite them.
        log.add(QStringLiteral("/d/my: day.dts"));
        menu.actions().at(10)->trigger();
        QCOMPARE(opened, QStringLiteral("/d/my: day.dts"));
    }
};

QTEST_MAIN(RecentFilesMenuTest)
#include "recent_files_menu_test.moc"
