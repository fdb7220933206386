// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_dialog.h"
#include "conflict_texts.h"
#include "dialog_conflict_chooser.h"
#include "test_language.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace {

// Each %1 takes the running number of the finding within the message, so a code with two findings
// numbers them 1 and 2. The heading in firstLine has no number.
const QString overlapLine = QStringLiteral("   %1.  スケジュールが重なっています。");
const QString gapLine = QStringLiteral("   %1.  スケジュールされていない時間があります。");
const QString overLine = QStringLiteral("   %1.  合計スケジュール時間が２４時間を超えています。");
const QString firstLine = QStringLiteral(" スケジュール時間が不連続になっています。");

// Finds a widget by object name and type. The callers use the result without a null check, so the
// names in these tests must stay the same as the names the dialog gives its widgets.
template <typename T> T* child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

// Looks at the conflict dialog on three levels: the texts conflict_texts gives for a code, a
// ConflictDialog filled by prepare() and offer(), and the modal run through DialogConflictChooser.
// The expected texts are Japanese unless a test switches the language, so each test has to start
// with Japanese set.
class ConflictDialogTest : public QObject {
    Q_OBJECT
private slots:
    void messageLinesByCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        // Codes 1 to 3 give the overlap line alone, 4 to 6 the gap line alone, and 7 and 8 both.
        // For 7 that makes three lines: the heading, overlap as number 1 and gap as number 2.
        for (int code : {1, 2, 3})
            QTest::addRow("overlap %d", code) << code << QStringList{firstLine, overlapLine.arg(1)};
        for (int code : {4, 5, 6})
            QTest::addRow("gap %d", code) << code << QStringList{firstLine, gapLine.arg(1)};
        for (int code : {7, 8})
            QTest::addRow("both %d", code)
                << code << QStringList{firstLine, overlapLine.arg(1), gapLine.arg(2)};
        QTest::addRow("over 24 hours") << 9 << QStringList{firstLine, overLine.arg(1)};
        // The neighbours of the valid range 1 to 9, and a negative code, must give no lines at
        // all, not even the heading.
        for (int code : {0, 10, -1})
            QTest::addRow("none %d", code) << code << QStringList{};
    }
    void messageLinesByCode() {
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        // The list is checked at its source first, then in the dialog, where the lines stand
        // joined by line breaks. For a code without a message the joined text is empty, so the
        // field must be empty too.
        QCOMPARE(conflict_texts::messageLines(code), lines);

        ConflictDialog dialog;
        dialog.prepare(code, 0, 0);
        QCOMPARE(child<QPlainTextEdit>(&dialog, "conflictText")->toPlainText(),
                 lines.join(QLatin1Char('\n')));
    }

    void englishLines() {
        useLanguage(kLanguageEnglish);
        // Code 7 has both findings, so one call covers the English heading, both lines and their
        // numbering.
        QCOMPARE(conflict_texts::messageLines(7),
                 (QStringList{QStringLiteral(" This is not chronologically scheduled."),
                              QStringLiteral("   1.  Schedules are conflicted."),
                              QStringLiteral("   2.  There is not-scheduled time.")}));
        QCOMPARE(conflict_texts::title(), QStringLiteral("Schedule Error"));
        QCOMPARE(conflict_texts::rescheduleCaption(),
                 QStringLiteral("  Discard the changes and Re-schedule"));
        useLanguage(kLanguageJapanese);
    }

    // Qt Test runs this after each test function and each data row, also after a failed one. A
    // failing QCOMPARE leaves its test at once, before any switch back at the end, so this is what
    // keeps English from leaking into the next test.
    void cleanup() { useLanguage(kLanguageJapanese); }

    void formGeometryAndTexts() {
        ConflictDialog dialog;
        // The form's own captions are those shown, translated too ...
        QCOMPARE(child<QRadioButton>(&dialog, "adjustRadio")->text(),
                 QStringLiteral("  スケジュールを修正する"));
        // The rectangles add up to this size. Across, 8 + 281 + 8 = 297. Down, the message ends at
        // 8 + 49 = 57, the panel runs from 63 to 63 + 130 = 193, and 6 pixels remain to 199.
        QCOMPARE(dialog.size(), QSize(297, 199));
        QCOMPARE(child<QWidget>(&dialog, "conflictText")->geometry(), QRect(8, 8, 281, 49));
        QCOMPARE(child<QWidget>(&dialog, "choicePanel")->geometry(), QRect(8, 63, 281, 130));
        // Geometry is relative to the parent widget. The two radio rows touch without a gap: 29 +
        // 25 = 54.
        QCOMPARE(child<QWidget>(&dialog, "rescheduleRadio")->geometry(), QRect(26, 29, 240, 25));
        QCOMPARE(child<QWidget>(&dialog, "cancelAndQuitRadio")->geometry(), QRect(26, 54, 240, 25));
        QCOMPARE(child<QWidget>(&dialog, "okButton")->geometry(), QRect(192, 85, 74, 33));
        QVERIFY(child<QPlainTextEdit>(&dialog, "conflictText")->isReadOnly());

        // ... with two ASCII spaces, and the first choice is checked.
        child<QRadioButton>(&dialog, "cancelAndQuitRadio")->setChecked(true);
        // Both the checked button and the choice field are now off their first value, so the
        // checks below pass only if prepare() resets both, as it must when a dialog is filled a
        // second time.
        dialog.choice = ConflictChoice::CancelAndQuit;
        dialog.prepare(4, 120, 140);
        QCOMPARE(child<QRadioButton>(&dialog, "adjustRadio")->text(),
                 QStringLiteral("  スケジュールを修正する"));
        QCOMPARE(child<QRadioButton>(&dialog, "cancelAndQuitRadio")->text(),
                 QStringLiteral("  変更をキャンセルして編集モードを終える"));
        QCOMPARE(child<QRadioButton>(&dialog, "rescheduleRadio")->text(),
                 QStringLiteral("  スケジュールを始からやり直す"));
        QVERIFY(child<QRadioButton>(&dialog, "adjustRadio")->isChecked());
        QCOMPARE(dialog.choice, ConflictChoice::Adjust);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("スケジュール エラー"));
        // The last two arguments of prepare() are the window's x and y.
        QCOMPARE(dialog.pos(), QPoint(120, 140));
    }

    void everyMessageLineShowsWhole_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("language");
        // Two languages times nine codes give 18 rows, tagged "ja 1" to "en 9". Codes outside 1 to
        // 9 have no lines to measure.
        for (int language : {0, 1})
            for (int code = 1; code <= 9; ++code)
                QTest::addRow("%s %d", language == 0 ? "ja" : "en", code) << code << language;
    }
    // Shown on screen: no line wraps and no scroll bar hides a line; the choices stay
    // below the message and inside the dialog.
    void everyMessageLineShowsWhole() {
        QFETCH(int, code);
        QFETCH(int, language);
        useLanguage(language);
        ConflictDialog dialog;
        dialog.prepare(code, 0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* text = child<QPlainTextEdit>(&dialog, "conflictText");
        const QStringList lines = conflict_texts::messageLines(code);
        // A plain text edit starts a new block at each line break, so there must be one block for
        // each message line.
        QCOMPARE(text->document()->blockCount(), lines.size());
        const qreal margin = text->document()->documentMargin();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            // Called for its effect, not its result: a plain text document lays a block out only
            // when asked for its rectangle. Without this, lineCount() could still be 0 and
            // lineAt(0) would have no line to return.
            text->document()->documentLayout()->blockBoundingRect(block);
            QCOMPARE(block.layout()->lineCount(), 1);
            // The natural width covers the text alone, so the document margin is added for both
            // sides. A single line could still be cut off at the right edge, which the line count
            // above would not show.
            QVERIFY2(block.layout()->lineAt(0).naturalTextWidth() + 2 * margin <=
                         text->viewport()->width(),
                     qPrintable(block.text()));
        }
        // The field's own judgement: every line is in view, nothing left to scroll to.
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        const QRect choices = child<QWidget>(&dialog, "choicePanel")->geometry();
        // bottom() is the last pixel row inside a rectangle, so the panel has to start at least
        // one row further down.
        QVERIFY(choices.top() > text->geometry().bottom());
        QVERIFY(dialog.rect().contains(choices));
        QVERIFY(choices.contains(child<QWidget>(&dialog, "okButton")->geometry()));
        // The dialog may grow for a long message but never gets smaller than its designed 297 by
        // 199.
        QVERIFY(dialog.width() >= 297 && dialog.height() >= 199);
    }

    // Each row pairs the object name of a radio button with the choice it stands for. The last two
    // buttons exist only because the test's offer asks for them.
    void okTakesTheCheckedChoice_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<ConflictChoice>("choice");
        QTest::newRow("adjust") << QStringLiteral("adjustRadio") << ConflictChoice::Adjust;
        QTest::newRow("re-schedule")
            << QStringLiteral("rescheduleRadio") << ConflictChoice::Reschedule;
        QTest::newRow("cancel and quit")
            << QStringLiteral("cancelAndQuitRadio") << ConflictChoice::CancelAndQuit;
        QTest::newRow("fill the gaps")
            << QStringLiteral("fillGapsRadio") << ConflictChoice::FillGaps;
        QTest::newRow("end the overlaps")
            << QStringLiteral("endOverlapsRadio") << ConflictChoice::EndOverlaps;
    }
    void okTakesTheCheckedChoice() {
        QFETCH(QString, radio);
        QFETCH(ConflictChoice, choice);
        DialogConflictChooser chooser(nullptr);
        // The two flags ask for the gap fix and the overlap fix, in that order. Both are set so
        // that the buttons of all five rows exist.
        const ConflictOffer offer{{QStringLiteral("where")}, true, true};
        // The dialog runs modally: pick while it is up, then press OK.
        QTimer::singleShot(0, [&] {
            // This runs inside the event loop that chooseConflict() starts, so the chooser already
            // has a dialog to hand out.
            ConflictDialog* dialog = chooser.lastDialog();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QTest::mouseClick(dialog->findChild<QRadioButton*>(radio), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        });
        // The call blocks until the clicks above close the dialog, and only then returns the
        // choice.
        QCOMPARE(chooser.chooseConflict(5, QPoint(200, 150), offer), choice);
        QCOMPARE(chooser.lastDialog()->result(), int(QDialog::Accepted));
    }

    // The offer's lines follow the message; its fixes are further choices, each in view
    // below the others and above OK; without an offer the dialog is as designed.
    void anOfferNamesWhereAndAddsTheFixes() {
        ConflictDialog plain;
        plain.prepare(8, 0, 0);
        const QSize designed = plain.size();
        // An empty offer must change neither the size nor the set of buttons.
        plain.offer({});
        QCOMPARE(plain.size(), designed);
        QVERIFY(plain.findChild<QRadioButton*>(QStringLiteral("fillGapsRadio")) == nullptr);

        ConflictDialog dialog;
        dialog.prepare(8, 0, 0);
        const QString where = QStringLiteral("Nothing is planned from 13:00 to 14:00.");
        // Code 8 reports a gap and an overlap, but only the gap flag is set here. The missing
        // overlap button below shows that the fixes follow the offer and not the code.
        dialog.offer({{where}, true, false});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* text = child<QPlainTextEdit>(&dialog, "conflictText");
        QCOMPARE(text->toPlainText().split(u'\n').last(), where);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("endOverlapsRadio")) == nullptr);
        auto* fill = dialog.findChild<QRadioButton*>(QStringLiteral("fillGapsRadio"));
        QVERIFY(fill != nullptr && fill->isVisible());
        QCOMPARE(fill->text(), QStringLiteral("  空き時間を自由で埋める"));
        // rect() starts at 0, 0, which is the system the geometry of the panel's children is given
        // in; the panel's own geometry() would be shifted by its place in the dialog.
        const QRect panel = child<QWidget>(&dialog, "choicePanel")->rect();
        QVERIFY(panel.contains(fill->geometry()));
        QVERIFY(fill->geometry().top() >
                child<QRadioButton>(&dialog, "cancelAndQuitRadio")->geometry().bottom());
        QVERIFY(child<QPushButton>(&dialog, "okButton")->geometry().top() >
                fill->geometry().bottom());
        QVERIFY(dialog.rect().contains(child<QWidget>(&dialog, "choicePanel")->geometry()));
    }

    void screenshot() {
        ConflictDialog dialog;
        dialog.prepare(7, 0, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Nothing about the picture is compared. The test passes once the window was shown and the
        // file could be written.
        QVERIFY(dialog.grab().save(QStringLiteral("/tmp/conflict_dialog.png")));
    }
};

QTEST_MAIN(ConflictDialogTest)
#include "conflict_dialog_test.moc"
