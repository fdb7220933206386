// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book_window.h"
#include "help_contents.h"
#include "help_desktop_opener.h"
#include "help_document_opener.h"
#include "scripted_prompter.h"
#include "test_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Records the documents; reports `failure` when one is set, as a desktop without a
// viewer would, once the window's context asks for it.
class RecordingOpener final : public DocumentOpener {
public:
    // The failure is queued, not reported from within the call, so showHelpContents() has returned
    // before it arrives. Qt drops the queued call if the context is destroyed first. The lambda
    // reads `failure` through this object, which must therefore still exist when the event loop
    // runs.
    void openDocument(const QUrl& url, QObject* context, OnFailure onFailure) override {
        opened.append(url);
        if (!failure.isEmpty())
            QMetaObject::invokeMethod(
                context, [this, onFailure] { onFailure(failure); }, Qt::QueuedConnection);
    }
    QList<QUrl> opened;
    QString failure;
};

// The pages shown inside the program, with the reasons given.
struct InsideShowings {
    // Page first, reason second.
    QList<std::pair<QString, QString>> shown;
    // The returned function points back to this object, so the object must outlive whatever may
    // still call the function.
    ShowHelpBookInside recorder() {
        return [this](const QString& page, const QString& reason) { shown.append({page, reason}); };
    }
};

// Sets environment variables for one test and puts the old values back after it.
class EnvironmentOverride {
public:
    // The old state is saved before the change; the other way round the destructor would restore
    // the new value.
    void set(const char* name, const QByteArray& value) {
        saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value);
    }
    void unset(const char* name) {
        saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv(name);
    }
    // Goes backwards so that the oldest value wins when a name was changed twice. With A changed
    // to B and then to C, the list holds A, B; the destructor writes B first and A last.
    ~EnvironmentOverride() {
        for (auto it = saved.crbegin(); it != saved.crend(); ++it) {
            // qgetenv() returns an empty array both for an empty and for an unset variable, so
            // wasSet decides whether to write the value or remove the variable.
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name must live as long as the override. The callers
        // pass string literals.
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> saved;
};

// A folder holding the help book of the interface language.
QString writeBook(const QTemporaryDir& root) {
    // The page's relative path depends on the language set at this moment, so a caller that wants
    // a certain book switches the language first. The folders above the page have to be made
    // before the file can be opened for writing.
    QDir(root.path()).mkpath(QFileInfo(helpBookPage()).path());
    QFile page(root.filePath(helpBookPage()));
    page.open(QIODevice::WriteOnly);
    page.write("<html></html>");
    // The path lies inside the temporary folder and is valid only while the caller's QTemporaryDir
    // exists. The content reaches the disk when the QFile closes at the end of this function.
    return page.fileName();
}

} // namespace

// Follows a help request through showHelpContents(): the page is searched in a list of folders,
// then handed to a DocumentOpener, and shown inside the program if the opener reports a failure. A
// prompt appears only when no folder holds the page. Recording helpers note which of these ways
// was taken, while two tests use the real DesktopDocumentOpener. Others cover the search
// locations, the program's own help window, and the pages of both books as they lie in the source
// folder.
class HelpContentsTest : public QObject {
    Q_OBJECT

private slots:
    void missingBookShowsMessage19_data();
    void missingBookShowsMessage19();
    void opensFirstLocationHoldingTheBook();
    void opensTheBookOfTheLanguage();
    void currentFolderComesFirst();
    void buildTreeHoldsTheBook();
    void aBookNoViewerShowedIsShownInsideWithTheReason();
    void bookWindowShowsThePagesAndFollowsTheirLinks();
    void realXdgOpenWithoutABrowserIsReported();
    void missingXdgOpenIsReported();
    void everyJapanesePageHasAnEnglishTwin();
    void everyLinkAndImageOfBothBooksResolves();
};

void HelpContentsTest::missingBookShowsMessage19_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The text of the prompt starts with the relative path of the page that was looked for, which
    // differs by language, then a blank line and the sentence.
    QTest::newRow("Japanese") << 0 << QStringLiteral("エラー")
                              << QStringLiteral(
                                     "help/index.html\n\nヘルプファイルが見つかりません。");
    QTest::newRow("English") << 1 << QStringLiteral("Error")
                             << QStringLiteral("help/en/index.html\n\nCan't find the help file.");
}

void HelpContentsTest::missingBookShowsMessage19() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Two folders without a book make the search go on after its first miss.
    QTemporaryDir empty;
    QTemporaryDir alsoEmpty;
    RecordingOpener opener;
    ScriptedPrompter prompter;
    InsideShowings inside;
    QObject context;
    useLanguage(language);
    QVERIFY(!showHelpContents(opener, prompter, &context, inside.recorder(),
                              {empty.path(), alsoEmpty.path()}));
    // The prompter has already recorded the texts, so the language can go back before they are
    // compared.
    useLanguage(kLanguageJapanese);
    QVERIFY(opener.opened.isEmpty());
    // One prompt for the whole search, not one for each folder.
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].title, title);
    QCOMPARE(prompter.asked[0].text, text);
    QCOMPARE(prompter.asked[0].buttons, PromptButtons::Ok);
}

void HelpContentsTest::opensTheBookOfTheLanguage() {
    QTemporaryDir root;
    useLanguage(kLanguageEnglish);
    // Both books go into the same root, so in the loop below only the language can decide which
    // one is opened.
    const QString english = writeBook(root);
    useLanguage(kLanguageJapanese);
    const QString japanese = writeBook(root);
    // If both languages used the same path, the loop would pass without proving anything.
    QVERIFY(english != japanese);
    // Japanese comes last, so the loop ends with the language the other tests expect.
    for (const auto& [language, page] :
         {std::pair{kLanguageEnglish, english}, std::pair{kLanguageJapanese, japanese}}) {
        useLanguage(language);
        RecordingOpener opener;
        ScriptedPrompter prompter;
        InsideShowings inside;
        QObject context;
        QVERIFY(showHelpContents(opener, prompter, &context, inside.recorder(), {root.path()}));
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    }
}

void HelpContentsTest::opensFirstLocationHoldingTheBook() {
    QTemporaryDir empty;
    QTemporaryDir installed;
    QTemporaryDir later;
    const QString page = writeBook(installed);
    // A second book further down the list: the single recorded address below shows that the search
    // stops at the first hit.
    writeBook(later);
    RecordingOpener opener;
    ScriptedPrompter prompter;
    InsideShowings inside;
    QObject context;
    QVERIFY(showHelpContents(opener, prompter, &context, inside.recorder(),
                             {empty.path(), installed.path(), later.path()}));
    // Lets anything queued arrive before the test claims that nothing was asked.
    QCoreApplication::processEvents();
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

void HelpContentsTest::currentFolderComesFirst() {
    QTemporaryDir current;
    const QString page = writeBook(current);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    // The list has to be made while the temporary folder is current. The old folder is set again
    // before the checks, since a failing check leaves the function and the current folder applies
    // to the whole process.
    const QStringList locations = helpBookLocations();
    QDir::setCurrent(previous);
    QVERIFY(locations.size() >= 2);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which would make two names for one place differ.
    QCOMPARE(QFileInfo(locations[0]).canonicalFilePath(),
             QFileInfo(current.path()).canonicalFilePath());
    // cleanPath() resolves the ".." in the text alone, so the folder need not exist. A program in
    // /usr/bin would give /usr/share/tidemark.
    QCOMPARE(QDir::cleanPath(locations[1]),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/tidemark"_qs));
    // The current folder has been switched back by now, so this finds the page only if the first
    // location was stored as a full path and not as something relative.
    QCOMPARE(QFileInfo(findHelpBook(locations)).canonicalFilePath(),
             QFileInfo(page).canonicalFilePath());
}

void HelpContentsTest::buildTreeHoldsTheBook() {
    // Started from a folder without a book, the program still finds the one the build
    // copied next to it, and its front page is the book's own.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // The search runs while the empty folder is current, so its first location has no book and a
    // later one must supply it.
    const QString page = findHelpBook(helpBookLocations());
    QDir::setCurrent(previous);
    QVERIFY(!page.isEmpty());
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Tidemark")));
}

void HelpContentsTest::aBookNoViewerShowedIsShownInsideWithTheReason() {
    QTemporaryDir root;
    const QString page = QFileInfo(writeBook(root)).absoluteFilePath();
    RecordingOpener opener;
    // Stays set for the whole test, so the second request further down fails in the same way.
    opener.failure = QStringLiteral("no viewer");
    ScriptedPrompter prompter;
    InsideShowings inside;
    {
        QObject context;
        QVERIFY(showHelpContents(opener, prompter, &context, inside.recorder(), {root.path()}));
        // The failure comes through the event loop, so the test has to wait for it.
        QTRY_COMPARE(inside.shown.size(), 1);
        QCOMPARE(inside.shown[0], std::pair(page, QStringLiteral("no viewer")));
        // The book was found, so the message about a missing help file must not appear.
        QVERIFY(prompter.asked.isEmpty());
    }
    QCOMPARE(
        helpShownInsideText(QStringLiteral("why")),
        QStringLiteral("Web ブラウザーでヘルプを表示できなかったため、ここに表示します。(why)"));
    useLanguage(kLanguageEnglish);
    QCOMPARE(helpShownInsideText(QStringLiteral("why")),
             QStringLiteral("No web browser showed the help, so it is shown here. (why)"));
    useLanguage(kLanguageJapanese);

    // A window that is gone hears nothing any more.
    {
        QObject context;
        // The failure is queued when this returns, and the context dies with the closing brace,
        // before any event is processed.
        showHelpContents(opener, prompter, &context, inside.recorder(), {root.path()});
    }
    // Gives the queued call its chance to run. The count staying at 1 then shows that it was
    // dropped and not merely late.
    QCoreApplication::processEvents();
    QCOMPARE(inside.shown.size(), 1);
}

// Inside the program the book reads as in a browser: the front page with its title, its
// links to the other pages, and the way back.
void HelpContentsTest::bookWindowShowsThePagesAndFollowsTheirLinks() {
    useLanguage(kLanguageEnglish);
    // The language matters only for the search. The window gets the finished path of the English
    // page, so Japanese can be set again before it opens.
    const QString page = findHelpBook(helpBookLocations());
    useLanguage(kLanguageJapanese);
    QVERIFY(!page.isEmpty());
    QWidget owner;
    // The window becomes a child of the owner, which deletes it at the end of the test.
    HelpBookWindow* window = showHelpBookWindow(&owner, page, QStringLiteral("no browser"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->browser()->source(), QUrl::fromLocalFile(page));
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Tidemark")));
    QVERIFY(!window->windowTitle().isEmpty());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("helpBookNote"))
                ->text()
                .contains(QStringLiteral("no browser")));
    // The page's screenshots are scaled to the window: nothing to scroll sideways.
    QTRY_COMPARE(window->browser()->horizontalScrollBar()->maximum(), 0);

    // The keyboard follows the page's second link (the first is the page itself), as a
    // click would.
    const QString front = window->browser()->toPlainText();
    // Key presses act on the focused widget, and the browser can have the focus only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->browser()->setFocus();
    // Each Tab moves on by one link, so two of them reach the second link and Return follows it.
    QTest::keyClick(window->browser(), Qt::Key_Tab);
    QTest::keyClick(window->browser(), Qt::Key_Tab);
    QTest::keyClick(window->browser(), Qt::Key_Return);
    const QUrl followed = window->browser()->source();
    // The link must lead to an existing local file other than the front page. The text is compared
    // as well, since a changed address alone does not prove that another page is shown.
    QVERIFY2(followed.isLocalFile() && QFileInfo(followed.toLocalFile()).isFile() &&
                 followed != QUrl::fromLocalFile(page),
             qPrintable(followed.toString()));
    QVERIFY(window->browser()->toPlainText() != front);
    window->browser()->backward();
    QCOMPARE(window->browser()->source(), QUrl::fromLocalFile(page));

    // Asking again brings the same window forward on the front page.
    window->browser()->forward();
    // The step forward has left the front page again, so the address check below can pass only if
    // this call goes back to it.
    QCOMPARE(showHelpBookWindow(&owner, page, QStringLiteral("again")), window);
    QCOMPARE(owner.findChildren<HelpBookWindow*>().size(), 1);
    QCOMPARE(window->browser()->source(), QUrl::fromLocalFile(page));
}

// The desktop's own opener on a desktop that has no browser and no application for HTML,
// as on a bare X server with only a window manager.
void HelpContentsTest::realXdgOpenWithoutABrowserIsReported() {
    QTemporaryDir home;
    // Puts the variables back when the test ends, also when a check fails halfway. It is declared
    // after `home`, so it is destroyed first and the variables stop pointing to that folder before
    // the folder is removed.
    EnvironmentOverride environment;
    environment.set("BROWSER", "tidemark-test-no-such-browser");
    // All four point to an empty folder, so no application entry or default for HTML can be found
    // there.
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        environment.set(name, home.path().toLocal8Bit());
    // With one of these set, xdg-open would hand the page to the tool of that desktop instead of
    // trying the browser named above.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"})
        environment.unset(name);
    QTemporaryDir root;
    const QString page = QFileInfo(writeBook(root)).absoluteFilePath();
    DesktopDocumentOpener opener;
    ScriptedPrompter prompter;
    InsideShowings inside;
    QObject context;
    QVERIFY(showHelpContents(opener, prompter, &context, inside.recorder(), {root.path()}));
    // A real process has to start and end here, so the wait is far longer than the usual one.
    QTRY_COMPARE_WITH_TIMEOUT(inside.shown.size(), 1, 30000);
    // The expected reason comes from xdgOpenFailure() too, so the test fixes the code 3 and not
    // the wording.
    QCOMPARE(inside.shown[0], std::pair(page, xdgOpenFailure(3)));
    QVERIFY(prompter.asked.isEmpty());
}

void HelpContentsTest::missingXdgOpenIsReported() {
    QTemporaryDir emptyPath;
    EnvironmentOverride environment;
    // The search path holds just an empty folder, so xdg-open cannot be found by its name.
    environment.set("PATH", emptyPath.path().toLocal8Bit());
    QTemporaryDir root;
    writeBook(root);
    DesktopDocumentOpener opener;
    ScriptedPrompter prompter;
    InsideShowings inside;
    QObject context;
    QVERIFY(showHelpContents(opener, prompter, &context, inside.recorder(), {root.path()}));
    QTRY_COMPARE_WITH_TIMEOUT(inside.shown.size(), 1, 30000);
    // An empty argument leaves the translated text up to the %1. Only this beginning is compared,
    // because the detail that follows comes from the system.
    const QString notStarted =
        QCoreApplication::translate("HelpBook", "xdg-open could not be started: %1").arg(QString());
    QVERIFY2(inside.shown[0].second.startsWith(notStarted), qPrintable(inside.shown[0].second));
}

namespace {

// Gives bare file names, sorted, so that the lists of two books can be compared directly.
// Subfolders are not entered, which keeps the English pages in "en" out of the Japanese list.
QStringList pagesOf(const QDir& book) {
    return book.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives an empty text, so it fails the search for a link or an id
// instead of needing a check of its own.
QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void HelpContentsTest::everyJapanesePageHasAnEnglishTwin() {
    const QDir japanese(QStringLiteral(TIDEMARK_HELP_SOURCE));
    const QStringList pages = pagesOf(japanese);
    // With a wrong source folder both lists would be empty and equal, and the loop would check
    // nothing; this line rules that out.
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    // The lists must be equal, so an English page without a Japanese twin fails as well.
    QCOMPARE(pagesOf(QDir(japanese.filePath(QStringLiteral("en")))), pages);
    // For index.html the Japanese page must contain href="en/index.html" and the English one
    // href="../index.html".
    for (const QString& page : pages) {
        // Each page leads to its twin in the other language.
        QVERIFY2(textOf(japanese.filePath(page)).contains(u"href=\"en/"_qs + page + u'"'),
                 qPrintable(page));
        QVERIFY2(
            textOf(japanese.filePath(u"en/"_qs + page)).contains(u"href=\"../"_qs + page + u'"'),
            qPrintable(page));
    }
}

// Pages, images and the style sheet named by href and src are there, and so is the part of
// a page a link points into.
void HelpContentsTest::everyLinkAndImageOfBothBooksResolves() {
    // The first group is the path up to a "#" or the closing quote, the second the part after the
    // "#". For href="a.html#b" they are a.html and b; for href="#b" the first is empty.
    static const QRegularExpression reference(
        QStringLiteral(R"((?:href|src)="([^"#]*)(?:#([^"]*))?")"));
    const QDir japanese(QStringLiteral(TIDEMARK_HELP_SOURCE));
    // Collected over both books, so that one run names all broken links and not just the first.
    QStringList broken;
    int links = 0;
    // Links are resolved against the folder of the book they stand in, so each book is walked with
    // its own QDir.
    for (const QDir& book : {japanese, QDir(japanese.filePath(QStringLiteral("en")))}) {
        for (const QString& page : pagesOf(book)) {
            const QString text = textOf(book.filePath(page));
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch link = it.next();
                if (link.captured(1).contains(QLatin1Char(':')))
                    continue; // another site
                ++links;
                // An empty path points into the page itself. Otherwise ".." is resolved, so
                // "../index.html" on an English page ends up at the Japanese front page.
                const QString target = link.captured(1).isEmpty()
                                           ? book.filePath(page)
                                           : QDir::cleanPath(book.filePath(link.captured(1)));
                const QString anchor = link.captured(2);
                // The part is looked up only when the file exists, and only an id attribute with
                // exactly this name counts.
                if (!QFileInfo(target).isFile() ||
                    (!anchor.isEmpty() &&
                     !textOf(target).contains(QStringLiteral("id=\"%1\"").arg(anchor))))
                    broken << book.dirName() + u'/' + page + u": "_qs + link.captured(0);
            }
        }
    }
    // Guards against a pattern or folder that matches nothing, which would leave the list of
    // broken links empty too.
    QVERIFY(links > 0);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

QTEST_MAIN(HelpContentsTest)
#include "help_contents_test.moc"
