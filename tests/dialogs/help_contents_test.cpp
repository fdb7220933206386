#include "help_contents.h"
#include "help_document_opener.h"
#include "scripted_prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

class RecordingOpener final : public DocumentOpener {
public:
    bool openDocument(const QUrl& url) override {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// A folder holding help/index.html.
QString writeBook(const QTemporaryDir& root) {
    QDir(root.path()).mkpath(QStringLiteral("help"));
    QFile page(root.filePath(helpBookPage));
    page.open(QIODevice::WriteOnly);
    page.write("<html></html>");
    return page.fileName();
}

} // namespace

class HelpContentsTest : public QObject {
    Q_OBJECT

private slots:
    void missingBookShowsMessage19_data();
    void missingBookShowsMessage19();
    void opensFirstLocationHoldingTheBook();
    void currentFolderComesFirst();
    void buildTreeHoldsTheBook();
};

void HelpContentsTest::missingBookShowsMessage19_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << 0 << QStringLiteral("エラー")
                              << QStringLiteral(
                                     "help/index.html\n\nヘルプファイルが見つかりません。");
    QTest::newRow("English") << 1 << QStringLiteral("Error")
                             << QStringLiteral("help/index.html\n\nCan't find the help file.");
}

void HelpContentsTest::missingBookShowsMessage19() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir empty;
    QTemporaryDir alsoEmpty;
    RecordingOpener opener;
    ScriptedPrompter prompter;
    QVERIFY(!showHelpContents(opener, prompter, language, {empty.path(), alsoEmpty.path()}));
    QVERIFY(opener.opened.isEmpty());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].title, title);
    QCOMPARE(prompter.asked[0].text, text);
    QCOMPARE(prompter.asked[0].buttons, PromptButtons::Ok);
}

void HelpContentsTest::opensFirstLocationHoldingTheBook() {
    QTemporaryDir empty;
    QTemporaryDir installed;
    QTemporaryDir later;
    const QString page = writeBook(installed);
    writeBook(later);
    RecordingOpener opener;
    ScriptedPrompter prompter;
    QVERIFY(showHelpContents(opener, prompter, 0, {empty.path(), installed.path(), later.path()}));
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

void HelpContentsTest::currentFolderComesFirst() {
    QTemporaryDir current;
    const QString page = writeBook(current);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(current.path()));
    const QStringList locations = helpBookLocations();
    QDir::setCurrent(previous);
    QVERIFY(locations.size() >= 2);
    QCOMPARE(QFileInfo(locations[0]).canonicalFilePath(),
             QFileInfo(current.path()).canonicalFilePath());
    QCOMPARE(QDir::cleanPath(locations[1]),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tidemark"));
    QCOMPARE(QFileInfo(findHelpBook(locations)).canonicalFilePath(),
             QFileInfo(page).canonicalFilePath());
}

void HelpContentsTest::buildTreeHoldsTheBook() {
    // Started from a folder without a book, the program still finds the one the build
    // copied next to it, and its front page is the book's own.
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString page = findHelpBook(helpBookLocations());
    QDir::setCurrent(previous);
    QVERIFY(!page.isEmpty());
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Tidemark")));
}

QTEST_MAIN(HelpContentsTest)
#include "help_contents_test.moc"
