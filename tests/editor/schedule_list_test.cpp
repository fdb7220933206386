// SPDX-License-Identifier: GPL-3.0-or-later
#include "color_value.h"
#include "day_document.h"
#include "default_item_names.h"
#include "edit_log.h"
#include "frame_color_clip.h"
#include "item_name_pool.h"
#include "list_time_marker.h"
#include "memo_panel.h"
#include "schedule_cell_delegate.h"
#include "schedule_list.h"
#include "scheduling_session.h"
#include "scripted_color_picker.h"
#include "scripted_conflict_chooser.h"
#include "test_language.h"
#include "time_entry_combo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Colours carry red in the lowest byte and blue in the third: 0xFF0000 is blue and 0x0000FF is
// red. The hours and minutes must fit a quint8.
ScheduleFrame frame(int h, int m, int dh, int dm, const QString& name, quint32 color = 0xFFFFFF,
                    const QString& memo = {}) {
    ScheduleFrame f;
    f.setStart(ScheduleTime(quint8(h), quint8(m), 0));
    f.setDuration(ScheduleTime(quint8(dh), quint8(dm), 0));
    f.setName(name);
    f.setColor(color);
    f.setMemo(memo);
    return f;
}

// A realistic day, every frame meeting the next.
void fillDay(DayPlan& plan) {
    // The lengths add up to exactly 24 hours, so the day passes the check on leaving until a test
    // breaks it. 仕事 appears twice, at indexes 3 and 5, which the colour test relies on.
    plan.clear(false);
    plan.append(frame(0, 0, 7, 0, QStringLiteral("就寝"), 0xC0C0C0));
    plan.append(frame(7, 0, 0, 30, QStringLiteral("起床"), 0xFFFFFF, QStringLiteral("窓を開ける")));
    plan.append(frame(7, 30, 0, 30, QStringLiteral("朝食"), 0x00FF00));
    plan.append(
        frame(8, 0, 4, 0, QStringLiteral("仕事"), 0xFF0000,
              QStringLiteral("設計レビューと週次の打ち合わせ、資料は共有フォルダの最新版")));
    plan.append(frame(12, 0, 1, 0, QStringLiteral("昼食"), 0x00FF00));
    plan.append(frame(13, 0, 5, 0, QStringLiteral("仕事"), 0xFF0000));
    plan.append(frame(18, 0, 1, 0, QStringLiteral("運動"), 0xFF00FF, QStringLiteral("ジム")));
    plan.append(frame(19, 0, 1, 0, QStringLiteral("夕食"), 0x00FF00));
    plan.append(frame(20, 0, 3, 0, QStringLiteral("勉強"), 0x008000, QStringLiteral("Qt 6")));
    plan.append(frame(23, 0, 1, 0, QStringLiteral("自由"), 0xFFFFFF));
}

} // namespace

class ScheduleListTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheDayInSixColumns();
    void widthAndRowRules();
    void fontsFollowTheInterfaceLanguage();
    void digitInStartTimeOpensTheEditorWithThatHour();
    void tabInTheTimeEditorNeverMovesTheListCursor();
    void keyboardLeavesTheListAndOpensItsMenu();
    void colourCellsAndTheTotalSayWhatTheyAre();
    void timeEditsWrapAndClamp();
    void emptiedItemBecomesFree();
    void typedItemIsLimitedAndCommittedWhenTheCellChanges();
    void chosenColourColoursEveryFrameOfThatName();
    void sixEditsSixUndosTakeBackTheNewestFive();
    void undoPutsADeletedFrameBack();
    void redoDoesEachKindOfEditAgain();
    void copyAndPasteCells();
    void cutAndDeleteOnlyWhileScheduling();
    void leavingSchedulingCommitsDropsOrStays();
    void paintsSwatchAndCurrentCell();
    void memoPanelShowsALongMemo();
    void memoPanelFollowsTheCellItCovers();
    void markerFollowsTheRunningFrame();
    void screenshot();

private:
    ScheduleFrame shown(int index) const { return *m_list->planInUse()->item(index); }
    // The inline text editor while it is open (a closed one may wait to be deleted).
    QLineEdit* openCellEditor() const {
        for (QLineEdit* editor : m_list->findChildren<QLineEdit*>(QStringLiteral("cellEditor")))
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    void typeTime(int row, int col, const QString& hour, const QString& minute);
    void doubleClickCell(int row, int col);

    // The log of the scheduling mode under way.
    const EditLog& editLog() const { return *m_session->editLog(); }

    std::unique_ptr<DayDocument> m_document;
    std::unique_ptr<SchedulingSession> m_session;
    QWidget* m_host = nullptr;
    ScheduleList* m_list = nullptr;
    ItemNamePool* m_pool = nullptr;
    // init() and cleanup() leave the picker alone, so the colours it was offered carry over from
    // test to test.
    ScriptedColorPicker m_picker;
    // Frame indexes in the order the list reported them as changed.
    QList<int> m_changes;
};

void ScheduleListTest::init() {
    m_document = std::make_unique<DayDocument>();
    DayPlan day;
    fillDay(day);
    m_document->replace(day, QString(), QString());
    m_session = std::make_unique<SchedulingSession>(*m_document);
    m_changes.clear();
    connect(m_session.get(), &SchedulingSession::workPlanChanged, this, [this](int index, bool) {
        // What the session reports is the working copy the list edits.
        QVERIFY(m_session->workPlan() == m_list->workPlan());
        m_changes << index;
    });
    m_host = new QWidget;
    m_host->resize(750, 400);
    m_pool = new ItemNamePool(50, m_host);
    for (const DefaultItemName& item : DefaultItemNames)
        m_pool->learn(item.name(), item.color);
    m_list = new ScheduleList(m_host);
    m_list->move(0, 0);
    m_list->resize(750, 400);
    m_list->setupGrid(m_list->rowsFor(m_document->plan().count()));
    m_list->setListHeight(400);
    m_list->setMemoPanelTrigger(1);
    m_list->setMemoPanelEnabled(true);
    m_list->setMarkerSize(13);
    m_list->setMarkerOffset(22);
    m_list->setShowTotal(true);
    m_list->setTimeColumnsMode(2);
    m_list->setItemPool(m_pool);
    m_list->setColorPicker(&m_picker);
    m_list->setSession(m_session.get());
    m_list->setViewPlan(&m_document->plan());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void ScheduleListTest::cleanup() {
    delete m_host;
    m_host = nullptr;
    m_session.reset();
    m_document.reset();
}

// As a user does it: a click, then the double-click.
void ScheduleListTest::doubleClickCell(int row, int col) {
    // cellRect() is in the list's coordinates while the events go to the viewport, which is a
    // child at its own offset, so that offset is taken off.
    const QPoint at = m_list->cellRect(row, col).center() - m_list->viewport()->pos();
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, at);
}

void ScheduleListTest::typeTime(int row, int col, const QString& hour, const QString& minute) {
    // Enter on the cell opens the editor, both boxes get their text directly, and Enter in the
    // minute box commits. A failed check in here leaves this helper but not the test that called
    // it.
    m_list->moveCursorTo(row, col);
    QTest::keyClick(m_list, Qt::Key_Return);
    TimeEntryCombo* editor = m_list->timeEditor();
    QVERIFY(editor->isVisible());
    editor->hourBox()->setEditText(hour);
    editor->minuteBox()->setEditText(minute);
    QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Return);
    QVERIFY(!editor->isVisible());
}

void ScheduleListTest::showsTheDayInSixColumns() {
    const QStringList titles{QStringLiteral("色"),   QStringLiteral("開始時刻"),
                             QStringLiteral("項目"), QStringLiteral("終了時刻"),
                             QStringLiteral("時間"), QStringLiteral(" メモ")};
    for (int col = 0; col < 6; ++col)
        QCOMPARE(m_list->cellText(0, col), titles[col]);
    QCOMPARE(m_list->cellText(4, 1), QStringLiteral("08:00"));
    QCOMPARE(m_list->cellText(4, 2), QStringLiteral("仕事"));
    QCOMPARE(m_list->cellText(4, 3), QStringLiteral("12:00"));
    QCOMPARE(m_list->cellText(4, 4), QStringLiteral("04:00"));
    QCOMPARE(m_list->cellText(10, 3), QStringLiteral("00:00"));
    QCOMPARE(m_list->cellText(11, 2), QString());
    QVERIFY(m_list->frameAtRow(11) == nullptr);
    // While scheduling the Time title shows the day's total.
    m_list->setEditing(true);
    QCOMPARE(m_list->cellText(0, 4), QStringLiteral("24:00"));
    m_list->setEditing(false);
    QCOMPARE(m_list->cellText(0, 4), QStringLiteral("時間"));
}

void ScheduleListTest::widthAndRowRules() {
    QCOMPARE(m_list->gridRowCount(), 400 / 24 + 1);
    QCOMPARE(m_list->columnWidth(0), 24);
    QCOMPARE(m_list->columnWidth(5), 750 - (24 + 70 + 120 + 70 + 60) - 6);
    // The colour column widens for a longer title; the memo column gives the room.
    useLanguage(kLanguageEnglish);
    const int colorTitle =
        m_list->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Color"));
    QVERIFY(m_list->columnWidth(0) > colorTitle);
    QCOMPARE(m_list->columnWidth(5), 750 - (m_list->columnWidth(0) + 70 + 120 + 70 + 60) - 6);
    useLanguage(kLanguageJapanese);
    QCOMPARE(m_list->columnWidth(0), 24);
    m_list->setListWidth(300);
    QCOMPARE(m_list->width(), 380);
    QCOMPARE(m_list->columnWidth(5), 100);
    QCOMPARE(m_list->rowsFor(30), 31);

    // Adding the 30th frame grows the grid so that the new frame has a row.
    m_list->setEditing(true);
    while (m_list->workPlan()->count() < 30)
        QVERIFY(!m_list->addFrame());
    QCOMPARE(m_list->gridRowCount(), 31);
    QCOMPARE(m_list->cellText(30, 2), QStringLiteral("自由"));

    // An empty day: grey rows only, and a double-click there does nothing.
    m_list->setEditing(false);
    m_document->editPlan([](DayPlan& plan) { plan.clear(false); });
    m_list->fill();
    QVERIFY(m_list->frameAtRow(1) == nullptr);
    m_list->setEditing(true);
    doubleClickCell(1, 0);
    QVERIFY(m_picker.offered.isEmpty());
}

// The English interface draws the list in the Latin family, so that an English day in ASCII
// never loads the Japanese face; the Japanese interface keeps its gothic face. A change of
// language takes the headers and the cells along.
void ScheduleListTest::fontsFollowTheInterfaceLanguage() {
    const auto* delegate = qobject_cast<const ScheduleCellDelegate*>(m_list->itemDelegate());
    QVERIFY(delegate != nullptr);
    const struct {
        int language;
        QString family;
    } cases[] = {{kLanguageEnglish, QStringLiteral("DejaVu Sans")},
                 {kLanguageJapanese, QStringLiteral("IPAexGothic")},
                 {kLanguageEnglish, QStringLiteral("DejaVu Sans")}};
    for (const auto& c : cases) {
        useLanguage(c.language);
        QCOMPARE(m_list->font().family(), c.family);
        QCOMPARE(delegate->cellFont().family(), c.family);
        // Japanese names still find their glyphs in the gothic face.
        QVERIFY(delegate->cellFont().families().contains(QStringLiteral("IPAexGothic")));
    }
    useLanguage(kLanguageJapanese);
}

void ScheduleListTest::digitInStartTimeOpensTheEditorWithThatHour() {
    m_list->setEditing(true);
    m_list->moveCursorTo(3, 1); // 朝食 07:30
    QTest::keyClick(m_list, Qt::Key_2);
    TimeEntryCombo* editor = m_list->timeEditor();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->hourBox()->currentText(), QStringLiteral("2"));
    QCOMPARE(editor->minuteBox()->currentText(), QStringLiteral("30"));
    QCOMPARE(editor->hourBox()->count(), 24);
    QCOMPARE(editor->hourBox()->lineEdit()->cursorPosition(), 1);
    QCOMPARE(editor->pos(), m_list->cellRect(3, 1).bottomLeft() + QPoint(0, 1));

    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    QCOMPARE(m_list->cellText(3, 1), QStringLiteral("02:30"));
    QCOMPARE(m_list->cellText(3, 3), QStringLiteral("03:00"));
    QCOMPARE(shown(2).start(), ScheduleTime(2, 30, 0));
    QCOMPARE(m_document->plan().item(2)->start(), ScheduleTime(7, 30, 0)); // the working copy only
    QCOMPARE(m_changes, QList<int>{2});

    // Esc closes the editor without committing; the Time column offers 0-24.
    m_list->moveCursorTo(3, 4);
    QTest::keyClick(m_list, Qt::Key_5);
    QCOMPARE(editor->hourBox()->count(), 25);
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Escape);
    QCOMPARE(m_list->cellText(3, 4), QStringLiteral("00:30"));

    // An empty hour box at Enter commits nothing and keeps the editor.
    m_list->moveCursorTo(3, 1);
    QTest::keyClick(m_list, Qt::Key_Return);
    editor->hourBox()->setEditText(QString());
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Return);
    QVERIFY(editor->isVisible());
    QCOMPARE(m_list->cellText(3, 1), QStringLiteral("02:30"));
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Escape);

    // Near the bottom edge the editor opens above the cell.
    const int last = m_list->gridRowCount() - 1;
    m_list->moveCursorTo(10, 1);
    QTest::keyClick(m_list, Qt::Key_Return);
    if (m_list->cellRect(10, 1).bottom() + editor->height() > m_list->height())
        QCOMPARE(editor->y(), m_list->cellRect(10, 1).bottom() + 1 - editor->height() - 24);
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Escape);
    // Rows without a frame ignore the editing keys.
    m_list->moveCursorTo(last, 1);
    QTest::keyClick(m_list, Qt::Key_3);
    QVERIFY(!editor->isVisible());
}

void ScheduleListTest::timeEditsWrapAndClamp() {
    m_list->setEditing(true);
    typeTime(10, 3, QStringLiteral("1"), QStringLiteral("0")); // 23:00 ends at 01:00
    QCOMPARE(shown(9).duration(), ScheduleTime(2, 0, 0));
    QCOMPARE(m_list->cellText(10, 4), QStringLiteral("02:00"));
    typeTime(10, 3, QStringLiteral("23"), QStringLiteral("0"));
    QCOMPARE(shown(9).duration(), ScheduleTime(0, 0, 0));
    typeTime(10, 4, QStringLiteral("24"), QStringLiteral("30"));
    QCOMPARE(shown(9).duration(), ScheduleTime(24, 0, 0));
    QCOMPARE(m_list->cellText(10, 4), QStringLiteral("24:00"));
    QCOMPARE(m_list->cellText(10, 3), QStringLiteral("23:00"));

    // Time-column mode 0 leaves the Time column closed; mode 1 the End Time column.
    m_list->setTimeColumnsMode(0);
    m_list->moveCursorTo(10, 4);
    QTest::keyClick(m_list, Qt::Key_Return);
    QVERIFY(!m_list->timeEditor()->isVisible());
    m_list->setTimeColumnsMode(1);
    m_list->moveCursorTo(10, 3);
    QTest::keyClick(m_list, Qt::Key_Return);
    QVERIFY(!m_list->timeEditor()->isVisible());
}

void ScheduleListTest::emptiedItemBecomesFree() {
    m_list->setEditing(true);
    m_list->moveCursorTo(7, 2); // 運動, magenta
    QTest::keyClick(m_list, Qt::Key_Return);
    auto* editor = m_list->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    QVERIFY(editor != nullptr);
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return); // the editor hands its text over queued
    QTRY_COMPARE(m_list->cellText(7, 2), QStringLiteral("自由"));
    QCOMPARE(shown(6).name(), QStringLiteral("自由"));
    // The pool knows 自由: the frame takes its colour.
    QCOMPARE(shown(6).color(), 0xFFFFFFu);
    QCOMPARE(editLog().recordCount(), 1);
}

// "8", Tab, "35", Enter: the minutes go into the minute box of the same cell.
void ScheduleListTest::tabInTheTimeEditorNeverMovesTheListCursor() {
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    m_list->setEditing(true);
    m_list->moveCursorTo(3, 1); // 朝食 07:30
    QTest::keyClick(m_list, Qt::Key_8);
    TimeEntryCombo* editor = m_list->timeEditor();
    QVERIFY(editor->hourBox()->lineEdit()->hasFocus());
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Tab);
    QCOMPARE(m_list->cursorRow(), 3);
    QCOMPARE(m_list->cursorColumn(), 1);
    QVERIFY(editor->minuteBox()->lineEdit()->hasFocus());
    QTest::keyClicks(editor->minuteBox()->lineEdit(), QStringLiteral("35"));
    QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    QCOMPARE(m_list->cellText(3, 1), QStringLiteral("08:35"));
}

// Ctrl+Tab leaves the list from any cell, Tab from the last frame's last cell and Shift+Tab
// from the first cell; Shift+F10 and the Menu key open its menu at the cursor cell.
void ScheduleListTest::keyboardLeavesTheListAndOpensItsMenu() {
    auto* before = new QLineEdit(m_host);
    auto* after = new QLineEdit(m_host);
    QWidget::setTabOrder(before, m_list);
    QWidget::setTabOrder(m_list, after);
    before->show();
    after->show();
    m_host->show();
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
    const int lastRow = m_document->plan().count();
    struct Case {
        const char* what;
        int row;
        int col;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus; // null: the list, its cursor one cell on
    };
    const Case cases[] = {
        {"Ctrl+Tab mid-list", 3, 2, Qt::Key_Tab, Qt::ControlModifier, after},
        {"Ctrl+Shift+Tab mid-list", 3, 2, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         before},
        {"Tab from the last cell", lastRow, 5, Qt::Key_Tab, Qt::NoModifier, after},
        {"Shift+Tab from the first cell", 1, 0, Qt::Key_Backtab, Qt::ShiftModifier, before},
        {"Tab mid-list", 3, 2, Qt::Key_Tab, Qt::NoModifier, nullptr},
    };
    for (const Case& c : cases) {
        m_list->setFocus();
        m_list->moveCursorTo(c.row, c.col);
        QTest::keyClick(m_list, c.key, c.modifiers);
        QWidget* expected = c.focus ? c.focus : m_list;
        QVERIFY2(QApplication::focusWidget() == expected, c.what);
        if (!c.focus)
            QCOMPARE(m_list->cursorColumn(), c.col + 1);
    }

    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    m_list->setPopupMenu(&menu);
    m_list->setFocus();
    m_list->moveCursorTo(4, 1);
    QTest::keyClick(m_list, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    const QRect cell = m_list->cellRect(4, 1);
    QCOMPARE(menu.pos(), m_list->mapToGlobal(cell.bottomLeft()));
    menu.hide();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(m_list, &menuKey);
    QTRY_VERIFY(menu.isVisible());
    menu.hide();
}

// The colour cell shows no text but says its colour; the Time header showing the day's total
// says that it is a total, not a time of day.
void ScheduleListTest::colourCellsAndTheTotalSayWhatTheyAre() {
    const auto spoken = [](const QTableWidgetItem* item) {
        return item->data(Qt::AccessibleTextRole).toString();
    };
    QCOMPARE(spoken(m_list->item(3, 0)), u"色：赤 0、緑 0、青 255"_qs); // 仕事, 0xFF0000
    QCOMPARE(spoken(m_list->item(0, 0)), u"色：赤 192、緑 192、青 192"_qs);
    QVERIFY(spoken(m_list->item(m_document->plan().count(), 0)).isEmpty()); // no frame
    QVERIFY(spoken(m_list->horizontalHeaderItem(4)).isEmpty());             // reads its title
    m_list->setEditing(true);
    QCOMPARE(m_list->horizontalHeaderItem(4)->text(), u"24:00"_qs);
    QCOMPARE(spoken(m_list->horizontalHeaderItem(4)), u"時間、合計 24:00"_qs);
}

void ScheduleListTest::typedItemIsLimitedAndCommittedWhenTheCellChanges() {
    m_list->setEditing(true);
    m_list->moveCursorTo(2, 2);
    QTest::keyClicks(m_list, QStringLiteral("a")); // typing opens the editor on the cell
    auto* editor = m_list->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("bcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(editor->text().size(), 16);
    QVERIFY(shown(1).name() == QStringLiteral("起床"));
    // Moving to the next cell commits the text first, and a new name is learned.
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(shown(1).name(), QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(m_pool->colorOf(QStringLiteral("ABCDEFGHIJKLMNOP"), 1), 0xFFFFFFu);
    QCOMPARE(editLog().recordCount(), 1);

    // Esc while typing keeps the text the cell had.
    m_list->moveCursorTo(2, 5);
    QTest::keyClicks(m_list, QStringLiteral("x"));
    editor = openCellEditor();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(openCellEditor() == nullptr);
    QCOMPARE(m_list->cellText(2, 5), QStringLiteral("窓を開ける"));
    QCOMPARE(shown(1).memo(), QStringLiteral("窓を開ける"));

    // Esc ends the edit completely: the Ctrl keys work on the cells again.
    m_list->moveCursorTo(2, 0);
    QApplication::clipboard()->clear();
    QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr && copied->hasFormat(frame_color_clip::kMimeFormat));
    m_list->moveCursorTo(2, 5);
    QTest::keyClick(m_list, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(shown(1).memo(), QString());
    QTest::keyClick(m_list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(1).memo(), QStringLiteral("窓を開ける"));

    // Outside scheduling mode nothing opens an editor.
    m_list->setEditing(false);
    m_list->moveCursorTo(2, 2);
    QTest::keyClicks(m_list, QStringLiteral("z"));
    QVERIFY(m_list->findChild<QLineEdit*>(QStringLiteral("cellEditor")) == nullptr ||
            !m_list->findChild<QLineEdit*>(QStringLiteral("cellEditor"))->isVisible());
}

void ScheduleListTest::chosenColourColoursEveryFrameOfThatName() {
    m_document->editPlan([](DayPlan& plan) {
        plan.item(1)->setName(QStringLiteral("仕事"));
        plan.item(7)->setName(QStringLiteral("仕事"));
        plan.item(8)->setColor(0x3366CC); // 勉強, not its default colour
    });
    m_list->fill();
    m_list->setEditing(true);
    m_picker.queueColor(0x00A5FF);
    doubleClickCell(4, 0);
    // The dialog opens on the item's own colour.
    QCOMPARE(m_picker.offered, QList<quint32>{0xFF0000});
    for (int i : {1, 3, 5, 7})
        QCOMPARE(shown(i).color(), 0x00A5FFu);
    QCOMPARE(shown(4).color(), 0x00FF00u);
    QCOMPARE(m_pool->colorOf(QStringLiteral("仕事"), 0), 0x00A5FFu);
    // Next time it opens on that item's colour, not the one chosen last; a cancelled dialog
    // changes nothing.
    m_list->moveCursorTo(3, 0);
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(m_picker.offered.last(), 0x00FF00u);
    QCOMPARE(shown(2).color(), 0x00FF00u);
    QCOMPARE(editLog().recordCount(), 1);

    // A name picked from the pool's list brings its colour.
    doubleClickCell(3, 2);
    QListWidget* pick = m_pool->pickList();
    QVERIFY(pick != nullptr && pick->isVisible());
    pick->setCurrentRow(6); // 休憩
    QTest::keyClick(pick, Qt::Key_Return);
    QCOMPARE(shown(2).name(), QStringLiteral("休憩"));
    QCOMPARE(shown(2).color(), 0xFFFF00u);
    QCOMPARE(m_list->cellText(3, 2), QStringLiteral("休憩"));

    // A picked name the day already holds takes the colour it has there, so one name keeps
    // one colour.
    doubleClickCell(3, 2);
    pick = m_pool->pickList();
    QVERIFY(pick != nullptr && pick->isVisible());
    pick->setCurrentRow(9); // 勉強
    QTest::keyClick(pick, Qt::Key_Return);
    QCOMPARE(shown(2).name(), QStringLiteral("勉強"));
    QCOMPARE(shown(2).color(), 0x3366CCu);
}

void ScheduleListTest::sixEditsSixUndosTakeBackTheNewestFive() {
    m_list->setEditing(true);
    for (int i = 1; i <= 6; ++i) {
        QApplication::clipboard()->setText(QStringLiteral("memo %1").arg(i));
        m_list->moveCursorTo(1, 5);
        QTest::keyClick(m_list, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(shown(0).memo(), QStringLiteral("memo 6"));
    const QStringList expected{QStringLiteral("memo 5"), QStringLiteral("memo 4"),
                               QStringLiteral("memo 3"), QStringLiteral("memo 2"),
                               QStringLiteral("memo 1"), QStringLiteral("memo 1")};
    for (const QString& memo : expected) {
        QTest::keyClick(m_list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(0).memo(), memo);
        QCOMPARE(m_list->cellText(1, 5), memo);
    }
}

void ScheduleListTest::undoPutsADeletedFrameBack() {
    m_list->setEditing(true);
    const ScheduleFrame lunch = shown(4);
    m_list->removeFrame(4);
    QCOMPARE(shown(4).name(), QStringLiteral("仕事"));
    m_list->undo();
    QCOMPARE(shown(4), lunch);
    QCOMPARE(m_list->cellText(5, 2), QStringLiteral("昼食"));
    // Undo of an add removes it again.
    QVERIFY(!m_list->addFrame());
    QCOMPARE(m_list->workPlan()->count(), 11);
    QCOMPARE(shown(10).start(), ScheduleTime(24, 0, 0));
    m_list->undo();
    QCOMPARE(m_list->workPlan()->count(), 10);
}

// Each edit, taken back and done again twice over: the day after each redo is the edited
// day, after each undo the day before it, in the cells as well as in the working copy.
void ScheduleListTest::redoDoesEachKindOfEditAgain() {
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"delete", [this] { m_list->removeFrame(4); }},
        {"insert", [this] { m_list->insertFrame(2, frame(0, 0, 0, 0, QStringLiteral("New"))); }},
        {"add", [this] { QVERIFY(!m_list->addFrame()); }},
        {"memo",
         [this] {
             QApplication::clipboard()->setText(QStringLiteral("pasted"));
             m_list->moveCursorTo(3, 5);
             QTest::keyClick(m_list, Qt::Key_V, Qt::ControlModifier);
         }},
        {"time", [this] { typeTime(2, 3, QStringLiteral("09"), QStringLiteral("15")); }},
    };
    const auto framesOf = [this] {
        QList<ScheduleFrame> frames;
        for (int i = 0; i < m_list->workPlan()->count(); ++i)
            frames << *m_list->workPlan()->item(i);
        return frames;
    };
    const auto cellsOf = [this] {
        QStringList texts;
        for (int row = 1; row <= m_list->workPlan()->count(); ++row)
            for (int col = 1; col <= 5; ++col)
                texts << m_list->cellText(row, col);
        return texts;
    };
    for (const Case& c : cases) {
        cleanup();
        init();
        m_list->setEditing(true);
        const QList<ScheduleFrame> before = framesOf();
        const QStringList cellsBefore = cellsOf();
        c.edit();
        const QList<ScheduleFrame> after = framesOf();
        const QStringList cellsAfter = cellsOf();
        QVERIFY2(after != before, c.what);
        QVERIFY2(!editLog().canRedo(), c.what);
        for (int round = 0; round < 2; ++round) {
            m_list->undo();
            QVERIFY2(framesOf() == before, c.what);
            QCOMPARE(cellsOf(), cellsBefore);
            QVERIFY2(editLog().canRedo(), c.what);
            QTest::keyClick(m_list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(framesOf() == after, c.what);
            QCOMPARE(cellsOf(), cellsAfter);
        }
        m_list->undo();
        QTest::keyClick(m_list, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY2(framesOf() == after, c.what);
    }
}

void ScheduleListTest::copyAndPasteCells() {
    QClipboard* clipboard = QApplication::clipboard();
    m_document->editPlan([](DayPlan& plan) { plan.item(2)->setColor(0x0000FF); }); // red
    m_list->fill();
    // Copying works outside scheduling mode.
    m_list->moveCursorTo(3, 0);
    QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = clipboard->mimeData();
    QVERIFY(data != nullptr && data->hasFormat(QStringLiteral("TidemarkFrameColor")));
    const QByteArray block = data->data(QStringLiteral("TidemarkFrameColor"));
    QCOMPARE(block.size(), 6);
    QCOMPARE(block.left(4), QByteArray::fromHex("FF000000"));
    QVERIFY(m_list->copyCell(4, 3));
    QCOMPARE(clipboard->text(), QStringLiteral("12:00"));
    QVERIFY(!m_list->copyCell(15, 3));
    QVERIFY(!m_list->pasteCell(4, 1)); // pasting needs scheduling mode

    m_list->setEditing(true);
    struct Case {
        int col;
        QString text;
        QString cell;
    };
    const Case cases[] = {{1, QStringLiteral("7:05"), QStringLiteral("07:05")},
                          {1, QStringLiteral("25:10"), QStringLiteral("01:10")},
                          {4, QStringLiteral("24:00"), QStringLiteral("24:00")},
                          {4, QStringLiteral("24:30"), QStringLiteral("24:00")},
                          {3, QStringLiteral("2:00"), QStringLiteral("02:00")}};
    for (const Case& c : cases) {
        clipboard->setText(c.text);
        QVERIFY(m_list->pasteCell(6, c.col));
        QCOMPARE(m_list->cellText(6, c.col), c.cell);
    }
    QCOMPARE(shown(5).start(), ScheduleTime(1, 10, 0));
    QCOMPARE(shown(5).duration(), ScheduleTime(0, 50, 0));

    // Text that is no time changes nothing, but leaves a record to take back.
    const int records = editLog().recordCount();
    clipboard->setText(QStringLiteral("abc"));
    QVERIFY(!m_list->pasteCell(6, 1));
    QCOMPARE(m_list->cellText(6, 1), QStringLiteral("01:10"));
    QCOMPARE(editLog().recordCount(), qMin(5, records + 1));

    clipboard->setText(QString(40, QLatin1Char('x')));
    QVERIFY(m_list->pasteCell(6, 2));
    QCOMPARE(shown(5).name(), QString(16, QLatin1Char('x')));

    // The colour block pastes onto one frame and the pool, not onto its namesakes.
    m_list->copyCell(3, 0);
    QVERIFY(m_list->pasteCell(4, 0));
    QCOMPARE(shown(3).color(), 0x0000FFu);
    QCOMPARE(m_pool->colorOf(QStringLiteral("仕事"), 0), 0x0000FFu);
    QCOMPARE(shown(5).name(), QString(16, QLatin1Char('x')));
    // A clipboard without the colour format, or empty, pastes nothing.
    clipboard->clear();
    QVERIFY(!m_list->pasteCell(4, 0));
    QVERIFY(!m_list->pasteCell(4, 2));
    QCOMPARE(shown(3).color(), 0x0000FFu);
}

void ScheduleListTest::cutAndDeleteOnlyWhileScheduling() {
    QVERIFY(!m_list->cutCell(4, 2, true));
    QCOMPARE(m_list->cellText(4, 2), QStringLiteral("仕事"));
    m_list->setEditing(true);
    m_list->moveCursorTo(4, 2);
    QTest::keyClick(m_list, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("仕事"));
    QCOMPARE(m_list->cellText(4, 2), QStringLiteral("自由"));
    QCOMPARE(shown(3).color(), 0xFFFFFFu); // the pool's colour of 自由
    m_list->moveCursorTo(7, 5);
    QTest::keyClick(m_list, Qt::Key_Delete);
    QCOMPARE(shown(6).memo(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("仕事"));
    QVERIFY(!m_list->cutCell(4, 1, true)); // only item and memo cells
    QCOMPARE(editLog().recordCount(), 2);
}

void ScheduleListTest::leavingSchedulingCommitsDropsOrStays() {
    ScriptedConflictChooser chooser;
    m_list->setConflictChooser(&chooser);
    m_list->setEditing(true);
    // Nothing changed: no check, and nothing to commit.
    m_list->setEditing(false);
    QCOMPARE(chooser.asked.size(), 0);
    QVERIFY(!m_list->isEditing());

    // The first frame now ends inside the second one.
    m_list->setEditing(true);
    QApplication::clipboard()->setText(QStringLiteral("9:00"));
    m_list->pasteCell(1, 3);
    chooser.queueChoice(ConflictChoice::Adjust);
    m_list->setEditing(false);
    QVERIFY(m_list->isEditing()); // stays
    chooser.queueChoice(ConflictChoice::CancelAndQuit);
    m_list->setEditing(false);
    QVERIFY(!m_list->isEditing());
    QCOMPARE(m_document->plan().item(0)->duration(), ScheduleTime(7, 0, 0)); // dropped
    QVERIFY(m_list->workPlan() == nullptr);
    QCOMPARE(m_list->cellText(1, 3), QStringLiteral("07:00"));

    // Re-entering while still dirty reports the whole plan as changed.
    m_changes.clear();
    m_list->setEditing(true);
    QVERIFY(m_list->isDirty());
    QApplication::clipboard()->setText(QStringLiteral("起床後に体操"));
    m_list->pasteCell(2, 5);
    m_list->setEditing(false);
    QCOMPARE(chooser.asked.size(), 2); // a day that checks out is not asked about
    QCOMPARE(m_document->plan().item(1)->memo(), QStringLiteral("起床後に体操")); // committed
    QCOMPARE(m_list->cellText(2, 5), QStringLiteral("起床後に体操"));
}

void ScheduleListTest::paintsSwatchAndCurrentCell() {
    m_list->moveCursorTo(4, 2);
    const QImage image = m_list->viewport()->grab().toImage();
    // The image starts at the viewport's corner while cellRect() counts from the list's, so every
    // rectangle is moved by the difference.
    const QPoint origin = m_list->viewport()->pos();
    const QRect swatch = m_list->cellRect(4, 0).translated(-origin);
    QCOMPARE(image.pixelColor(swatch.center()), toQColor(0xFF0000)); // 仕事 is blue
    // The swatch does not fill its cell: the corners stay white.
    QCOMPARE(image.pixelColor(swatch.topLeft()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(swatch.bottomRight()), QColor(Qt::white));
    const QRect current = m_list->cellRect(4, 2).translated(-origin);
    QCOMPARE(image.pixelColor(current.topLeft()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(current.bottomRight()), QColor(Qt::black));
    // Three pixels in is past the black border, so this is the fill of the current cell.
    QCOMPARE(image.pixelColor(current.left() + 3, current.top() + 3), QColor(150, 200, 255));
    const QRect other = m_list->cellRect(5, 2).translated(-origin);
    QCOMPARE(image.pixelColor(other.left() + 3, other.top() + 3), QColor(Qt::white));
    const QRect unused = m_list->cellRect(12, 2).translated(-origin);
    // Row 12 lies below the last frame and has the grey of a button, not the white of a used row.
    QCOMPARE(image.pixelColor(unused.center()), m_list->palette().color(QPalette::Button));
    // The item text is drawn in the cell: dark pixels inside the current cell.
    int dark = 0;
    // The loops start two pixels in, so the black border is not counted as text. The light blue
    // fill has a lightness of about 200, well above the limit of 100.
    for (int x = current.left() + 2; x < current.right() - 1; ++x) {
        for (int y = current.top() + 2; y < current.bottom() - 1; ++y)
            dark += image.pixelColor(x, y).lightness() < 100;
    }
    // A rough count is enough and does not depend on the font that draws the text.
    QVERIFY(dark > 10);
}

void ScheduleListTest::memoPanelShowsALongMemo() {
    m_list->setListWidth(500); // a narrow memo column
    const QRect cell = m_list->cellRect(4, 5);
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      cell.center() - m_list->viewport()->pos());
    MemoPanel* panel = m_list->memoPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), shown(3).memo());
    QCOMPARE(panel->width(), m_list->columnWidth(5));
    QVERIFY(!panel->isEditable());
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      m_list->cellRect(5, 5).center() - m_list->viewport()->pos());
    QVERIFY(!panel->isVisible());

    // While scheduling the panel is pink and edits the memo; Enter commits it.
    m_list->setEditing(true);
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                      cell.center() - m_list->viewport()->pos());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->memoColor(), 0xFFCAFFu);
    QCOMPARE(panel->maxLength(), 128);
    panel->setText(QStringLiteral("短いメモ"));
    QTest::keyClick(panel->memo(), Qt::Key_Return);
    QVERIFY(!panel->isVisible());
    QCOMPARE(shown(3).memo(), QStringLiteral("短いメモ"));
    QCOMPARE(editLog().recordCount(), 1);
}

void ScheduleListTest::memoPanelFollowsTheCellItCovers() {
    m_list->setEditing(true);
    const QString longName = QStringLiteral("とても長い項目の名前です十六字");
    QApplication::clipboard()->setText(longName);
    QVERIFY(m_list->pasteCell(2, 2));
    const QPoint item = m_list->cellRect(2, 2).center() - m_list->viewport()->pos();
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, item);
    MemoPanel* panel = m_list->memoPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), longName);

    // Delete clears the cell and the panel that showed its old text goes with it.
    QTest::keyClick(m_list, Qt::Key_Delete);
    QCOMPARE(m_list->cellText(2, 2), QStringLiteral("自由"));
    QVERIFY(!panel->isVisible());

    // Undo brings the long name back into the cell, not into a stale panel.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, item);
    QTest::keyClick(m_list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_list->cellText(2, 2), longName);
    QVERIFY(!panel->isVisible() || panel->text() == longName);

    // A paste while the panel shows the cell: the panel shows the pasted text.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, item);
    QVERIFY(panel->isVisible());
    const QString other = QStringLiteral("別のとても長い項目の名前です字");
    QApplication::clipboard()->setText(other);
    QTest::keyClick(m_list, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), other);
}

void ScheduleListTest::markerFollowsTheRunningFrame() {
    m_list->setMarkerMode(2);
    ListTimeMarker* marker = m_list->marker();
    QVERIFY(marker != nullptr);
    QCOMPARE(marker->size(), QSize(13, 13));
    // 23:00-01:00 in row 10.
    m_document->editPlan([](DayPlan& plan) { plan.item(9)->setDuration(ScheduleTime(2, 0, 0)); });
    m_list->setRunningIndex(9);
    m_list->setMarkerTime(ScheduleTime(0, 30, 0));
    const QRect row = m_list->cellRect(10, 0);
    QVERIFY(marker->isVisible());
    const double perMinute = row.height() / 120.0;
    QCOMPARE(marker->pixelsPerMinute(), perMinute);
    QCOMPARE(marker->x(), row.left() + 22);
    QCOMPARE(marker->y(), int(row.top() + 90 * perMinute - 6));
    m_list->setMarkerTime(ScheduleTime(23, 30, 0));
    QCOMPARE(marker->y(), int(row.top() + 30 * perMinute - 6));
    m_list->setMarkerTime(ScheduleTime(2, 0, 0));
    QCOMPARE(marker->y(), row.top() - 6);

    // The dot moves to a new running row; no running frame hides it.
    m_list->setRunningIndex(0);
    m_list->setMarkerTime(ScheduleTime(3, 30, 0));
    const QRect first = m_list->cellRect(1, 0);
    QCOMPARE(marker->y(), int(first.top() + 210 * (first.height() / 420.0) - 6));
    m_list->setRunningIndex(m_document->plan().capacity());
    m_list->setMarkerTime(ScheduleTime(3, 30, 1));
    QVERIFY(!marker->isVisible());
    // Scheduling mode has no marker; leaving it brings the marker back.
    m_list->setEditing(true);
    QVERIFY(m_list->marker() == nullptr);
    m_list->setEditing(false);
    QVERIFY(m_list->marker() != nullptr);
    m_list->setMarkerMode(0);
    QVERIFY(m_list->marker() == nullptr);
}

void ScheduleListTest::screenshot() {
    m_list->setMarkerMode(2);
    m_list->setRunningIndex(3);
    // 10:00 is halfway through the running frame, 08:00 to 12:00, so the dot sits in the middle of
    // row 4, which also has the current cell.
    m_list->setMarkerTime(ScheduleTime(10, 0, 0));
    m_list->moveCursorTo(4, 2);
    // The picture is there to be looked at; the test fails only if it cannot be saved, so it needs
    // a writable /tmp.
    QVERIFY(m_host->grab().save(QStringLiteral("/tmp/editor_schedule_list.png")));
}

QTEST_MAIN(ScheduleListTest)
#include "schedule_list_test.moc"
