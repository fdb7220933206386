// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"
#include "scripted_print_dialogs.h"

#include "count_bar_graph.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "test_language.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the window's print, printer set-up and page set-up commands with scripted dialogs and
// measures the PDF that comes out. A printing test builds PrintingWindow, which installs the
// dialogs before an action can run, usually loads the three frames of kDay through openDay,
// triggers the action and then examines the file at dialogs.pdfPath. The measuring is done by the
// command-line tools pdfinfo, pdftotext, pdfimages and pdftoppm, which run() starts as child
// processes, so they must be installed. Text is judged by the extracted words, and geometry by
// pages rendered to a QImage, where 72 dpi makes one pixel one point.
struct Named {
    const char* name;
    // In kDay each frame starts where the one before it ends (0+7=7, 7+10=17) and the last ends at
    // 17+7=24, so the day has neither a gap nor an overlap.
    int startHour;
    int hours;
    quint32 color; // 0x00BBGGRR
};

// Three named frames in list order: red, green, blue.
const Named kDay[] = {
    {"睡眠", 0, 7, 0x0000FF},
    {"仕事", 7, 10, 0x00FF00},
    {"読書", 17, 7, 0xFF0000},
};

// Writes kDay to day.dts in the fixture's folder and opens that file, so the window gets its
// frames and title the way a real day file gives them. The window must already be started. A
// failed check returns from this helper only; the calling test runs on.
void openDay(MainWindowFixture& f, const QString& title, const QString& firstMemo = QString()) {
    DayPlan plan;
    for (const Named& n : kDay) {
        ScheduleFrame frame;
        // The plan is empty only before the first append, so the memo lands on the first frame and
        // the other two get none.
        if (plan.count() == 0)
            frame.setMemo(firstMemo);
        frame.setStart(ScheduleTime(quint8(n.startHour), 0, 0));
        frame.setDuration(ScheduleTime(quint8(n.hours), 0, 0));
        frame.setName(QString::fromUtf8(n.name));
        frame.setColor(n.color);
        plan.append(frame);
    }
    const QString path = f.path(QStringLiteral("day.dts"));
    ScheduleFile file;
    file.setPath(path);
    file.setTitle(title);
    // write() answers 0 on success; it has to finish before the window opens the same path.
    QCOMPARE(file.write(plan), 0);
    QVERIFY(seam(*f.window).openScheduleFile(path, false));
    QCOMPARE(named<QLineEdit>(*f.window, "titleEdit")->text(), title);
}

// Answers what the program printed, or an empty string when it cannot start, takes longer than 30
// seconds or exits with an error. The callers turn that empty string into a value no real PDF
// gives, such as -1 pages.
QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    // The extracted text may name some kanji by their radical look-alikes (U+2F00..).
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

int pageCount(const QString& pdf) {
    // The -1 for a missing "Pages:" line keeps a failed pdfinfo apart from a page count.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Raster images in the PDF (pdfimages -list prints two heading lines, then one per image).
int imageCount(const QString& pdf) {
    const QString listed = run(u"pdfimages"_s, {u"-list"_s, pdf});
    // A PDF without images still lists the two heading lines and gives 0, so a tool that failed
    // must be told apart here; otherwise 0 - 2 would be returned as a count.
    if (listed.isEmpty())
        return -1;
    // The output ends with a line break; without SkipEmptyParts the empty piece after it would
    // count as one more image.
    return int(listed.split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

// The PDF's page as a picture at `dpi`.
QImage render(const QString& pdf, int dpi, const QString& stem) {
    // The picture arrives as a file, not through run()'s result. With -singlefile only one page is
    // written and the name is exactly stem.png, with no page number in it.
    run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-png"_s, u"-singlefile"_s, pdf, stem});
    // If the tool wrote nothing, loading gives a null image and the conversion keeps it null,
    // which callers can test with isNull().
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

// The limit lets the faint fringe of smoothed edges pass as paper: a grey of 241 is white, one of
// 240 is ink.
bool isWhite(QRgb c) {
    return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
}

// Finds the smallest rectangle holding all non-white pixels of `area` by uniting one-pixel
// rectangles. The area must lie inside the image. When it is blank the result is a null rectangle.
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    // bottom() and right() name the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!isWhite(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A word's box in points from pdftotext -bbox.
QRectF wordBox(const QString& bboxHtml, const QString& word) {
    // The word is escaped so that its characters match literally. It must be a single word to
    // pdftotext, so a text with spaces would not be found.
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = re.match(bboxHtml);
    // An absent word gives an empty rectangle, which the caller checks before using its position.
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// A started window whose print dialogs are scripted: an accepted print writes the PDF
// `pdfName` in the window's folder (without a name, to a PDF writer that has no file).
struct PrintingWindow {
    // Must stay the first member: members are initialised in the order of declaration, and
    // `window` is bound to what f.start() returns.
    MainWindowFixture f;
    ScriptedPrintDialogs dialogs;
    // The tests unpack this struct with `auto& [f, dialogs, window]`, which goes by position, so a
    // member added or moved here changes what those names mean.
    MainWindow& window;

    explicit PrintingWindow(const QString& pdfName = QString()) : window(f.start()) {
        // Without a name pdfPath stays unset, which is the case printerWithoutFileAsksForAPdfName
        // needs.
        if (!pdfName.isEmpty())
            dialogs.pdfPath = f.path(pdfName);
        seam(window).setPrintDialogs(&dialogs);
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own window, so they share no day or dialogs; the language is
// shared, and a test that switches it has to switch it back.
class MainWindowPrintTest : public QObject {
    Q_OBJECT
private slots:
    void commandsHaveTheirCaptions() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        QCOMPARE(named<QAction>(window, "printAction")->text(), QStringLiteral("印刷(&P)..."));
        QCOMPARE(named<QAction>(window, "printAction")->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(named<QAction>(window, "printerSetupAction")->text(),
                 QStringLiteral("プリンタの設定(&R)..."));
        QCOMPARE(named<QAction>(window, "pageSetupAction")->text(),
                 QStringLiteral("ページの設定(&U)..."));
    }

    void listPrintsTitleHeaderAndOneRowPerFrame() {
        PrintingWindow printing(u"list.pdf"_s);
        auto& [f, dialogs, window] = printing;
        openDay(f, QStringLiteral("平日の予定"));
        // The grid has more rows than frames; the empty ones are not printed.
        QVERIFY(seam(window).views().listView()->gridRowCount() > 4);

        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(dialogs.printCalls, 1);
        QCOMPARE(pageCount(dialogs.pdfPath), 1);

        // With -layout a printed table row stays on one text line. Blank lines are dropped because
        // they only reflect spacing.
        QStringList lines;
        for (const QString& line :
             run(u"pdftotext"_s, {u"-layout"_s, dialogs.pdfPath, u"-"_s}).split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines.append(line);
        // Five lines are the title, the column header and one for each of the three frames.
        QVERIFY2(lines.size() == 5, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines[0].trimmed(), QStringLiteral("平日の予定"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\s*色\\s+開始時刻\\s+項目\\s+終了時刻\\s+"
                                                   "時間\\s+メモ\\s*$"))
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
        for (int i = 0; i < 3; ++i) {
            // simplified() shrinks the column gaps to one space, so splitting gives start, name
            // and end as cells 0, 1 and 2. The colour square has no text and takes no cell. This
            // works because the names contain no space.
            const QStringList cells = lines[2 + i].simplified().split(u' ');
            QCOMPARE(cells.value(1), QString::fromUtf8(kDay[i].name));
            // Frames begin at grid row 1, and the grid's columns 1 and 3 hold the start and end
            // times.
            QCOMPARE(cells.value(0), seam(window).views().listView()->cellText(i + 1, 1));
            QCOMPARE(cells.value(2), seam(window).views().listView()->cellText(i + 1, 3));
        }

        // Each row starts with a square of its frame's colour, one inch from the edge.
        const QImage page = render(dialogs.pdfPath, 100, f.path(QStringLiteral("list")));
        QVERIFY(!page.isNull());
        QList<QRgb> squares;
        bool inSquare = false;
        for (int y = 0; y < page.height(); ++y) {
            // At 100 dpi one inch is 100 pixels, so column 102 runs just inside the squares' left
            // edge.
            const QRgb c = page.pixel(102, y);
            // The spread between the strongest and weakest channel separates colour from grey:
            // pure red gives 255 - 0 = 255, while black or grey text gives 0 or nearly so.
            const bool coloured = !isWhite(c) && qMax(qMax(qRed(c), qGreen(c)), qBlue(c)) -
                                                         qMin(qMin(qRed(c), qGreen(c)), qBlue(c)) >
                                                     150;
            // Only the first pixel of a coloured run is kept, so one square counts once however
            // tall it is.
            if (coloured && !inSquare)
                squares.append(c);
            inSquare = coloured;
        }
        QCOMPARE(squares.size(), 3);
        // Frame colours are stored as 0x00BBGGRR, so 0x0000FF must print red. Red and blue swapped
        // on the way to the paper would fail here and at the third square.
        QVERIFY(qRed(squares[0]) > 200 && qGreen(squares[0]) < 60 && qBlue(squares[0]) < 60);
        QVERIFY(qGreen(squares[1]) > 200 && qRed(squares[1]) < 60 && qBlue(squares[1]) < 60);
        QVERIFY(qBlue(squares[2]) > 200 && qRed(squares[2]) < 60 && qGreen(squares[2]) < 60);
    }

    // A memo too long for the page ends in "…" at the right margin instead of running off
    // the paper; a short one prints whole.
    void listShortensALongMemoAtTheMargin() {
        PrintingWindow printing(u"memo.pdf"_s);
        auto& [f, dialogs, window] = printing;
        QString memo;
        for (int i = 1; memo.size() < 240; ++i)
            memo += QStringLiteral("word%1 ").arg(i);
        openDay(f, QStringLiteral("memo"), memo.trimmed());
        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(pageCount(dialogs.pdfPath), 1);

        const QString boxes = run(u"pdfinfo"_s, {u"-box"_s, dialogs.pdfPath});
        // The third number of the MediaBox is the page's right edge in points; a page ending at
        // 595 has its margin at 595 - 36 = 559.
        const QRegularExpressionMatch media =
            QRegularExpression(QStringLiteral("MediaBox:\\s+[\\d.]+\\s+[\\d.]+\\s+([\\d.]+)"))
                .match(boxes);
        QVERIFY2(media.hasMatch(), qPrintable(boxes));
        const double rightMargin = media.captured(1).toDouble() - 36; // half an inch
        const QString words = run(u"pdftotext"_s, {u"-bbox"_s, dialogs.pdfPath, u"-"_s});
        const QRegularExpression wordRe(
            QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
                           "yMax=\"[\\d.]+\">([^<]*)</word>"));
        QStringList memoWords;
        for (auto it = wordRe.globalMatch(words); it.hasNext();) {
            const QRegularExpressionMatch word = it.next();
            // This holds for each word on the page, title and header included, with one point of
            // tolerance.
            QVERIFY2(word.captured(1).toDouble() <= rightMargin + 1,
                     qPrintable(word.captured(2) + u' ' + word.captured(1)));
            // A short prefix is used so that a last word cut after a few letters, such as
            // "wor...", is still collected.
            if (word.captured(2).startsWith(u"wo"_s))
                memoWords << word.captured(2);
        }
        QVERIFY2(memoWords.value(0) == u"word1"_s && memoWords.size() > 3 &&
                     // "…", as run() reads it back in compatibility form
                     memoWords.last().endsWith(u"..."_s) && !memoWords.contains(u"word40"_s),
                 qPrintable(memoWords.join(u' ')));
    }

    void listInSchedulingModePrintsTheWorkingCopy() {
        PrintingWindow printing(u"work.pdf"_s);
        auto& [f, dialogs, window] = printing;
        openDay(f, QStringLiteral("予定"));
        seam(window).enterSchedulingMode();
        // The index counts from 0, so this removes the middle frame. The window's plan keeps all
        // three, because edits in this mode stay in the list's copy.
        seam(window).views().listView()->removeFrame(1);
        QCOMPARE(seam(window).plan().count(), 3);

        named<QAction>(window, "printAction")->trigger();
        const QString text = run(u"pdftotext"_s, {u"-layout"_s, dialogs.pdfPath, u"-"_s});
        QVERIFY(text.contains(QString::fromUtf8(kDay[0].name)));
        QVERIFY(!text.contains(QString::fromUtf8(kDay[1].name)));
        QVERIFY(text.contains(QString::fromUtf8(kDay[2].name)));
    }

    void piePrintsAFiveInchSquareCentredUnderTheTitle() {
        PrintingWindow printing(u"pie.pdf"_s);
        auto& [f, dialogs, window] = printing;
        openDay(f, QStringLiteral("円グラフの日"));
        seam(window).views().selectView(ViewType::Pie);
        QVERIFY(seam(window).views().pieView() != nullptr);
        // The view's own picture is the reference: where its ink lies, scaled up, is where the
        // printed ink must lie.
        const QImage pie = seam(window).views().pieView()->picture();

        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(pageCount(dialogs.pdfPath), 1);
        // Drawn as vectors at the printer's resolution, not as a picture of the screen's.
        QCOMPARE(imageCount(dialogs.pdfPath), 0);

        // At 72 dpi one pixel is one point of the page.
        const QImage page = render(dialogs.pdfPath, 72, f.path(QStringLiteral("pie")));
        QVERIFY(!page.isNull());
        // 360 points are five inches at 72 to the inch. On a page 595 wide the square starts at
        // (595 - 360) / 2 = 117.5.
        const double left = (page.width() - 360) / 2.0;
        const double top = (page.height() - 360) / 2.0;
        const QRect square(int(left), int(top), 360, 360);
        // Nothing printed below the title outside the square.
        const QRect below(0, int(top) - 2, page.width(), page.height() - int(top) + 2);
        const QRect printed = inkBox(page, below);
        // One pixel of slack covers the fractions lost when the square's corner was cut to whole
        // pixels.
        QVERIFY2(square.adjusted(-1, -1, 1, 1).contains(printed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(printed.x())
                                .arg(printed.y())
                                .arg(printed.width())
                                .arg(printed.height())));
        // The pie's own drawing, scaled to 5 inches, lands where it should.
        const QRect drawn = inkBox(pie, pie.rect());
        // Width and height are scaled separately because the view need not be square on the
        // screen.
        const double sx = 360.0 / pie.width();
        const double sy = 360.0 / pie.height();
        QVERIFY(qAbs(printed.left() - (left + drawn.left() * sx)) <= 2);
        // right() is the last inked pixel, so + 1 gives the ink's outer edge. In a view 300 wide
        // with ink up to pixel 289 that edge is 290 * 1.2 = 348 points from the square's left
        // side.
        QVERIFY(qAbs(printed.right() + 1 - (left + (drawn.right() + 1) * sx)) <= 2);
        QVERIFY(qAbs(printed.top() - (top + drawn.top() * sy)) <= 2);
        QVERIFY(qAbs(printed.bottom() + 1 - (top + (drawn.bottom() + 1) * sy)) <= 2);

        // The title: centred, its line ending half an inch above the picture.
        const QRectF title =
            wordBox(run(u"pdftotext"_s, {u"-bbox"_s, dialogs.pdfPath, u"-"_s}), u"円グラフの日"_s);
        QVERIFY(!title.isEmpty());
        QVERIFY(qAbs(title.center().x() - page.width() / 2.0) <= 2);
        // The title's lower edge may lie between 44 and 34 points above the square: with the
        // square at 241, between 197 and 207.
        QVERIFY2(title.bottom() < top - 36 + 2 && title.bottom() > top - 36 - 8,
                 qPrintable(QString::number(title.bottom())));
    }

    void otherGraphsPrintTheirPictures_data() {
        // The column name must match the variable named in QFETCH, or the fetch fails at run time.
        QTest::addColumn<ViewType>("view");
        QTest::newRow("timeline") << ViewType::Timeline;
        QTest::newRow("count") << ViewType::DayCount;
    }
    void otherGraphsPrintTheirPictures() {
        QFETCH(ViewType, view);
        PrintingWindow printing(u"graph.pdf"_s);
        auto& [f, dialogs, window] = printing;
        openDay(f, QStringLiteral("グラフ"));
        seam(window).views().selectView(view);
        QCOMPARE(seam(window).views().viewType(), view);

        named<QAction>(window, "printAction")->trigger();
        const QImage page = render(dialogs.pdfPath, 72, f.path(QStringLiteral("graph")));
        const double top = (page.height() - 360) / 2.0;
        const QRect square(int((page.width() - 360) / 2.0), int(top), 360, 360);
        const QRect printed =
            inkBox(page, QRect(0, int(top) - 2, page.width(), page.height() - int(top) + 2));
        // A blank picture is reported as such before its position is judged.
        QVERIFY(!printed.isEmpty());
        QVERIFY(square.adjusted(-1, -1, 1, 1).contains(printed));
        QCOMPARE(imageCount(dialogs.pdfPath), 0);
    }

    void cancelledDialogPrintsNothing() {
        PrintingWindow printing(u"never.pdf"_s);
        auto& [f, dialogs, window] = printing;
        dialogs.accept = false;
        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(dialogs.printCalls, 1);
        QVERIFY(!QFile::exists(dialogs.pdfPath));
        // After the cancelled print dialog neither a PDF name is asked for nor a message shown.
        QVERIFY(f.fileDialogs.requests.isEmpty());
        QVERIFY(f.prompter.asked.isEmpty());
    }

    void printerWithoutFileAsksForAPdfName() {
        PrintingWindow printing; // a PDF writer with no file, as without a print server
        auto& [f, dialogs, window] = printing;

        // Cancelling the file dialog prints nothing and says nothing.
        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(f.fileDialogs.requests.size(), 1);
        QVERIFY(f.fileDialogs.requests[0].save);
        QVERIFY(f.fileDialogs.requests[0].filter.contains(QStringLiteral("*.pdf")));
        QVERIFY(f.prompter.asked.isEmpty());

        // A name without an extension gets ".pdf".
        f.fileDialogs.queueFileName(f.path(QStringLiteral("printed")));
        named<QAction>(window, "printAction")->trigger();
        QCOMPARE(pageCount(f.path(QStringLiteral("printed.pdf"))), 1);

        // The name was for that print only: the next print asks again.
        f.fileDialogs.queueFileName(f.path(QStringLiteral("again.pdf")));
        named<QAction>(window, "printAction")->trigger();
        // The three requests are the cancelled one, "printed" and "again.pdf".
        QCOMPARE(f.fileDialogs.requests.size(), 3);
        QVERIFY(QFile::exists(f.path(QStringLiteral("again.pdf"))));

        // A file that cannot be created is reported, not taken for printed.
        const QString bad = f.path(QStringLiteral("no/such/folder/x.pdf"));
        f.fileDialogs.queueFileName(bad);
        // Called directly because the menu action has no result to check; false means nothing was
        // printed.
        QVERIFY(!seam(window).printList(QStringLiteral("t"), 1.0, 0.5, 0.5, 0.5));
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].title, message(1));
        QVERIFY(f.prompter.asked[0].text.startsWith(bad));
        QVERIFY(f.prompter.asked[0].text.endsWith(message(11)));
    }

    void setupDialogs() {
        PrintingWindow printing(u"p.pdf"_s);
        auto& [f, dialogs, window] = printing;

        // Page set-up starts at A4 with 25 mm margins and keeps what the user set.
        named<QAction>(window, "pageSetupAction")->trigger();
        QCOMPARE(dialogs.pageLayoutShown.pageSize().id(), QPageSize::A4);
        QCOMPARE(dialogs.pageLayoutShown.units(), QPageLayout::Millimeter);
        QCOMPARE(dialogs.pageLayoutShown.margins(), QMarginsF(25, 25, 25, 25));
        QCOMPARE(dialogs.pageLayoutShown.minimumMargins(), QMarginsF(0, 0, 0, 0));
        named<QAction>(window, "pageSetupAction")->trigger();
        QCOMPARE(dialogs.pageLayoutShown.margins(), QMarginsF(10, 10, 10, 10));

        // Printer set-up works on the printer the print dialog then offers.
        named<QAction>(window, "printerSetupAction")->trigger();
        QCOMPARE(dialogs.printerSetupCalls, 1);
        QCOMPARE(dialogs.printerSetupTitle, QStringLiteral("プリンタの設定"));
        named<QAction>(window, "printAction")->trigger();
        // Checked first because two null pointers would also compare equal in the next line.
        QVERIFY(dialogs.setupPrinter != nullptr);
        QCOMPARE(dialogs.printPrinter, dialogs.setupPrinter);
    }

    // Without its module every print command says so and does nothing else.
    void missingModuleIsReported() {
        // The messages are compared with English literals, so English must be on while the
        // commands run. Japanese is back before the recorded prompts are checked, so a mismatch
        // there does not leave later tests in the wrong language.
        useLanguage(kLanguageEnglish);
        PrintingWindow printing(u"never.pdf"_s);
        auto& [f, dialogs, window] = printing;
        seam(window).setPrintModule(QStringLiteral("tidemark_no_such_print"));

        for (const char* command : {"printAction", "printerSetupAction", "pageSetupAction"})
            named<QAction>(window, command)->trigger();
        QVERIFY(!seam(window).printList(QStringLiteral("t"), 1.0, 0.5, 0.5, 0.5));
        useLanguage(kLanguageJapanese);

        // Four messages: one for each of the three actions and one for the direct printList()
        // call.
        QCOMPARE(f.prompter.asked.size(), 4);
        for (const ScriptedPrompter::Prompt& prompt : f.prompter.asked) {
            QCOMPARE(prompt.title, QStringLiteral("Error"));
            QVERIFY2(prompt.text.startsWith(QStringLiteral("Printing is not available")),
                     qPrintable(prompt.text));
            QCOMPARE(prompt.icon, PromptIcon::Error);
        }
        QCOMPARE(dialogs.printCalls + dialogs.printerSetupCalls, 0);
        QVERIFY(f.fileDialogs.requests.isEmpty());
        QVERIFY(!QFile::exists(dialogs.pdfPath));
    }
};

QTEST_MAIN(MainWindowPrintTest)
#include "main_window_print_test.moc"
