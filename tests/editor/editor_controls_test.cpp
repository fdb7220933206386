// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "item_name_pool.h"
#include "list_time_marker.h"
#include "memo_panel.h"
#include "scripted_prompter.h"
#include "time_entry_combo.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Drives the time entry, the memo panel, the item name pool and the list marker's geometry, mostly
// through simulated keys and clicks. Widgets are created as children of a host on the stack, which
// deletes them when the test ends. Results are read back from the widgets, or gathered by
// callbacks set before the input is sent. Table-driven tests take their rows from a matching data
// slot, and declaring ScheduleTime as a metatype lets it be a column in those tables.
Q_DECLARE_METATYPE(ScheduleTime)

class EditorControlsTest : public QObject {
    Q_OBJECT
private slots:
    void timeEntryClampsAtEnterAndReportsTheValue();
    void timeEntryEmptyBoxAtEnterCommitsNothing();
    void timeEntryHourRangeAndDoubleClick();
    // Qt Test finds a table by name: it runs the slot with the same name plus _data first, then
    // the test once for each row. Rename both together; their order here does not matter.
    void timeEntryTakesAWholeTimeTypedIntoTheHourBox_data();
    void timeEntryTakesAWholeTimeTypedIntoTheHourBox();
    void timeEntryKeysMoveBetweenTheBoxesOnly();
    void memoPanelFitsItsHeightToTheText();
    void memoPanelShowsJapaneseLinesWhole();
    void memoPanelRefusesTypingPastItsLimit();
    void memoPanelEnterCommitsAndEscHides();
    void poolLearnsNamesWithoutRegardToCase();
    void poolDeletingANameKeepsTheOthersColours();
    void poolDefaultNameGivesWayToTheSameNameTyped();
    void poolPickListPicksAndSizes();
    void markerStandsAsFarDownAsTheFrameHasRun_data();
    void markerTellsTheNextSecondItMovesAPixel_data();
    void markerTellsTheNextSecondItMovesAPixel();
    void markerStandsAsFarDownAsTheFrameHasRun();
};

void EditorControlsTest::timeEntryClampsAtEnterAndReportsTheValue() {
    QWidget host;
    auto* editor = new TimeEntryCombo(&host);
    QList<int> keys;
    editor->setOnKey([&](int key) { keys.append(key); });
    editor->setValue(ScheduleTime(7, 5, 30));
    QCOMPARE(editor->hourBox()->currentText(), QStringLiteral("7"));
    QCOMPARE(editor->minuteBox()->currentText(), QStringLiteral("5"));
    // The editor has no box for seconds, so the 30 seconds given to setValue are gone when the
    // value is read back.
    QCOMPARE(editor->value(), ScheduleTime(7, 5, 0));
    QCOMPARE(editor->size(), QSize(131, 40));

    // Return brings the hour into range before it reports the key: 30 becomes 24, the highest
    // hour.
    editor->hourBox()->setEditText(QStringLiteral("30"));
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Return);
    QCOMPARE(editor->hourBox()->currentText(), QStringLiteral("24"));
    // The hour is already 24 at this point, so 75 ends up as 0 and not as 59.
    editor->minuteBox()->setEditText(QStringLiteral("75"));
    QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Return);
    // The day ends at 24:00: no minute may pass it.
    QCOMPARE(editor->minuteBox()->currentText(), QStringLiteral("0"));
    QCOMPARE(editor->value(), ScheduleTime(24, 0, 0));
    // Escape is passed to the key callback too, after the two Returns.
    QTest::keyClick(editor->minuteBox()->lineEdit(), Qt::Key_Escape);
    QCOMPARE(keys, (QList<int>{Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape}));
}

void EditorControlsTest::timeEntryEmptyBoxAtEnterCommitsNothing() {
    QWidget host;
    auto* editor = new TimeEntryCombo(&host);
    host.show();
    editor->show();
    // The focus check at the end can only hold in an active window, so wait for that first.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    int reports = 0;
    editor->setOnKey([&](int) { ++reports; });
    editor->setValue(ScheduleTime(9, 30, 0));
    editor->hourBox()->setFocus();
    editor->hourBox()->setEditText(QString());
    // With no hour to read, Return is swallowed: no key is reported, the value stays 9:30 and the
    // focus stays in the box that needs correcting.
    QTest::keyClick(editor->hourBox()->lineEdit(), Qt::Key_Return);
    QCOMPARE(reports, 0);
    QCOMPARE(editor->value(), ScheduleTime(9, 30, 0));
    QVERIFY(editor->hourBox()->hasFocus());

    // Text that is not a number makes readValue fail, and the last good value is kept.
    editor->minuteBox()->setEditText(QStringLiteral("x"));
    QVERIFY(!editor->readValue());
    QCOMPARE(editor->value(), ScheduleTime(9, 30, 0));
}

void EditorControlsTest::timeEntryHourRangeAndDoubleClick() {
    QWidget host;
    auto* editor = new TimeEntryCombo(&host);
    // False offers the hours 0 to 23, which is 24 entries; true adds 24 as a twenty-fifth, at
    // index 24.
    editor->setHourRange(false);
    QCOMPARE(editor->hourBox()->count(), 24);
    editor->setHourRange(true);
    QCOMPARE(editor->hourBox()->count(), 25);
    QCOMPARE(editor->hourBox()->itemText(24), QStringLiteral("24"));

    int doubleClicks = 0;
    editor->setOnDoubleClick([&] { ++doubleClicks; });
    editor->hourBox()->setEditText(QStringLiteral("8"));
    editor->minuteBox()->setEditText(QStringLiteral("65"));
    // A double click reads the boxes before its callback's effect is checked: 8 and 65 give 8:59,
    // though no Return was pressed.
    QTest::mouseDClick(editor->minuteBox()->lineEdit(), Qt::LeftButton);
    QCOMPARE(doubleClicks, 1);
    QCOMPARE(editor->value(), ScheduleTime(8, 59, 0));
}

// A time editor that has the keyboard, in a window of its own.
struct FocusedTimeEntry {
    QWidget host;
    // The host must be declared before the editor, because members are initialised in that order
    // and the editor takes the host as its parent.
    TimeEntryCombo* editor = new TimeEntryCombo(&host);
    FocusedTimeEntry() {
        host.resize(200, 100);
        host.show();
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        editor->setValue(ScheduleTime(9, 45, 0));
        editor->hourBox()->setFocus();
        // With the 9 selected, the first key typed replaces it instead of adding to it.
        editor->hourBox()->lineEdit()->selectAll();
    }
    QLineEdit* hour() const { return editor->hourBox()->lineEdit(); }
    QLineEdit* minute() const { return editor->minuteBox()->lineEdit(); }
};

void EditorControlsTest::timeEntryTakesAWholeTimeTypedIntoTheHourBox_data() {
    QTest::addColumn<bool>("timeOfDay");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ScheduleTime>("value");
    QTest::newRow("0630") << true << "0630" << ScheduleTime(6, 30, 0);
    // With three digits the first is the hour and the last two are the minutes, so no leading zero
    // is needed.
    QTest::newRow("630") << true << "630" << ScheduleTime(6, 30, 0);
    QTest::newRow("6:30") << true << "6:30" << ScheduleTime(6, 30, 0);
    QTest::newRow("6.30") << true << "6.30" << ScheduleTime(6, 30, 0);
    QTest::newRow("1230") << true << "1230" << ScheduleTime(12, 30, 0);
    // Only an hour is typed, so the minutes remain the 45 that FocusedTimeEntry set.
    QTest::newRow("hour only") << true << "7" << ScheduleTime(7, 45, 0);
    QTest::newRow("2400 is a duration") << false << "2400" << ScheduleTime(24, 0, 0);
    QTest::newRow("24 ends the day") << true << "24" << ScheduleTime(24, 0, 0);
    QTest::newRow("no minute past 24") << true << "24:10" << ScheduleTime(24, 0, 0);
    // 25 is too large even for a duration, so its digits are split into hour 2 and minute 5.
    QTest::newRow("25 is 2:05") << false << "25" << ScheduleTime(2, 5, 0);
    // The hour 7 is kept and only the minutes are limited, from 75 to 59.
    QTest::newRow("minutes clamp") << true << "7:75" << ScheduleTime(7, 59, 0);
}

// Typed key by key, as a user does, then Enter; what is read shows in the boxes.
void EditorControlsTest::timeEntryTakesAWholeTimeTypedIntoTheHourBox() {
    QFETCH(bool, timeOfDay);
    QFETCH(QString, typed);
    QFETCH(ScheduleTime, value);
    FocusedTimeEntry f;
    // The flag is inverted because setHourRange takes true for the range that includes 24. A time
    // of day has no entry 24 in its list, yet the rows above show that a typed 24 is still
    // accepted as the end of the day.
    f.editor->setHourRange(!timeOfDay);
    f.hour()->selectAll();
    QList<int> keys;
    f.editor->setOnKey([&](int key) { keys.append(key); });
    // Each key goes where the focus is at that moment, as from a keyboard.
    for (QChar c : typed)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One Return is reported however the typed keys were shared between the two boxes.
    QCOMPARE(keys, QList<int>{Qt::Key_Return});
    QCOMPARE(f.editor->value(), value);
    QCOMPARE(f.editor->hourBox()->currentText(), QString::number(value.hour()));
    QCOMPARE(f.editor->minuteBox()->currentText(), QString::number(value.minute()));
}

void EditorControlsTest::timeEntryKeysMoveBetweenTheBoxesOnly() {
    FocusedTimeEntry f;
    // This replaces the selected 9, so the hour is 8 from here on.
    QTest::keyClick(f.hour(), Qt::Key_8);
    QTest::keyClick(f.hour(), Qt::Key_Tab);
    QVERIFY(f.minute()->hasFocus());
    QCOMPARE(f.minute()->selectedText(), QStringLiteral("45")); // ready to be typed over
    QTest::keyClicks(f.minute(), QStringLiteral("35"));
    QTest::keyClick(f.minute(), Qt::Key_Backtab);
    QVERIFY(f.hour()->hasFocus());
    QCOMPARE(f.hour()->selectedText(), QStringLiteral("8"));
    QTest::keyClick(f.hour(), Qt::Key_Tab);
    QTest::keyClick(f.minute(), Qt::Key_Tab); // round again, never out of the editor
    QVERIFY(f.hour()->hasFocus());
    // Right leaves the hour box only from the end of its text, so End puts the cursor there first.
    // Home does the same for Left in the minute box.
    QTest::keyClick(f.hour(), Qt::Key_End);
    QTest::keyClick(f.hour(), Qt::Key_Right);
    QVERIFY(f.minute()->hasFocus());
    QTest::keyClick(f.minute(), Qt::Key_Home);
    QTest::keyClick(f.minute(), Qt::Key_Left);
    QVERIFY(f.hour()->hasFocus());
    // A colon works as a move to the minute box and leaves no character behind; the hour must
    // still read as 8 below.
    QTest::keyClick(f.hour(), Qt::Key_Colon);
    QVERIFY(f.minute()->hasFocus());
    QVERIFY(f.editor->readValue());
    QCOMPARE(f.editor->value(), ScheduleTime(8, 35, 0));

    // Leaving a box with a value beyond its range shows the clamped value at once.
    f.minute()->selectAll();
    QTest::keyClicks(f.minute(), QStringLiteral("99"));
    QTest::keyClick(f.minute(), Qt::Key_Tab);
    QCOMPARE(f.editor->minuteBox()->currentText(), QStringLiteral("59"));
}

void EditorControlsTest::memoPanelFitsItsHeightToTheText() {
    QWidget host;
    host.resize(400, 400);
    auto* panel = new MemoPanel(&host);
    panel->setBordered(false);
    panel->setPanelWidth(120);
    // Heights are compared in multiples of the measured line height, so the checks do not depend
    // on the font in use.
    const int line = panel->lineHeight();
    QVERIFY(line > 0);

    panel->setText(QStringLiteral("1\n2\n3\n4\n5"));
    // The lines, the pixel the memo needs to show them without a scroll bar, the insets.
    QCOMPARE(panel->height(), 5 * line + 1 + 8);
    QStringList fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen << QString::number(i);
    // Growth stops at ten lines: fifteen lines of text get the same height as ten would.
    panel->setText(fifteen.join(QLatin1Char('\n')));
    QCOMPARE(panel->height(), 10 * line + 1 + 8);
    // An empty memo keeps room for two lines.
    panel->setText(QString());
    QCOMPARE(panel->height(), 2 * line + 1 + 8);
    // A long line wraps inside the 120-pixel column.
    panel->setText(QString(40, QChar(0x4ED5)));
    QVERIFY(panel->height() > 2 * line + 1 + 8);
    // The panel is 120 wide and its insets take 8, which leaves 112 for the memo.
    QCOMPARE(panel->memo()->width(), 112);
}

// Japanese lines come from a fallback font taller than the memo's own: the panel is sized
// from the lines as they are laid out, so three lines show whole and need no scroll bar.
void EditorControlsTest::memoPanelShowsJapaneseLinesWhole() {
    QWidget host;
    host.resize(400, 400);
    auto* panel = new MemoPanel(&host);
    // Set the font before the text, so that the height worked out for the text is based on it.
    panel->setFont(fonts::font(QStringLiteral("MS UI Gothic"), 11)); // as the list gives it
    panel->setBordered(false);
    panel->setPanelWidth(300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    panel->show();
    panel->setText(QStringLiteral("朝の散歩\n駅まで歩く\n帰りに買い物"));
    QCoreApplication::processEvents();
    QPlainTextEdit* memo = panel->memo();
    // A maximum of 0 means there is nothing to scroll to: all three lines fit.
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    // The last line's glyphs are painted inside the memo: its bottom rows are not blank
    // because of clipping, and the text block fits the viewport.
    QTextBlock last = memo->document()->lastBlock();
    const QRectF lastLine = memo->document()->documentLayout()->blockBoundingRect(last);
    QVERIFY2(lastLine.bottom() <= memo->viewport()->height(),
             qPrintable(
                 QStringLiteral("%1 > %2").arg(lastLine.bottom()).arg(memo->viewport()->height())));
}

void EditorControlsTest::memoPanelRefusesTypingPastItsLimit() {
    QWidget host;
    auto* panel = new MemoPanel(&host);
    ScriptedPrompter prompter;
    // The prompter keeps what the panel announces in its asked list, so the messages can be
    // counted and their text compared.
    panel->setPrompter(&prompter);
    panel->setEditable(true);
    panel->setMaxLength(3);
    panel->setText(QStringLiteral("abc"));
    // The text already has the three characters allowed. With the cursor at the end, a further key
    // would make it four; it is refused and announced once, with the limit in the message.
    panel->memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(panel->memo(), Qt::Key_D, Qt::NoModifier);
    QCOMPARE(panel->memoText(), QStringLiteral("abc"));
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked.first().text, QStringLiteral("入力可能文字数は3文字までです。"));
    // Read-only panels take no typing at all, and announce nothing.
    panel->setEditable(false);
    QTest::keyClick(panel->memo(), Qt::Key_D);
    QCOMPARE(panel->memoText(), QStringLiteral("abc"));
    QCOMPARE(prompter.asked.size(), 1);
}

void EditorControlsTest::memoPanelEnterCommitsAndEscHides() {
    QWidget host;
    auto* panel = new MemoPanel(&host);
    host.show();
    panel->show();
    panel->setEditable(true);
    int commits = 0;
    panel->setOnMemoPanelCommit([&] { ++commits; });
    panel->setText(QStringLiteral("memo"));
    // Return commits the memo and adds no line break, so the text is the same afterwards.
    QTest::keyClick(panel->memo(), Qt::Key_Return);
    QCOMPARE(commits, 1);
    QCOMPARE(panel->memoText(), QStringLiteral("memo"));
    QTest::keyClick(panel->memo(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
}

void EditorControlsTest::poolLearnsNamesWithoutRegardToCase() {
    ItemNamePool pool(50);
    QCOMPARE(pool.learn(QStringLiteral("Work"), 0xFF0000), int(ItemNamePool::Learned));
    // A name that differs only in case counts as known, and the colour given with it is ignored:
    // the next line still finds 0xFF0000.
    QCOMPARE(pool.learn(QStringLiteral("WORK"), 0x00FF00), int(ItemNamePool::Known));
    QCOMPARE(pool.colorOf(QStringLiteral("work"), 1), 0xFF0000u);
    // The second argument is the answer for a name the pool does not hold.
    QCOMPARE(pool.colorOf(QStringLiteral("仕事"), 7), 7u);
    QCOMPARE(pool.setColorOf(QStringLiteral("wOrk"), 0x123456), int(ItemNamePool::ColorSet));
    QCOMPARE(pool.colorOf(QStringLiteral("Work"), 1), 0x123456u);
    QCOMPARE(pool.setColorOf(QStringLiteral("仕事"), 1), int(ItemNamePool::Unknown));

    // "Work" already takes one place, so 49 further names fill the pool of 50.
    for (int i = 1; i < 50; ++i)
        QCOMPARE(pool.learn(QString::number(i), quint32(i)), int(ItemNamePool::Learned));
    // A full pool learns nothing and answers only fallbacks.
    QCOMPARE(pool.learn(QStringLiteral("51st"), 0), int(ItemNamePool::Full));
    QCOMPARE(pool.count(), 50);
    // Even a name the pool holds gets the fallback once the pool is full, and setting its colour
    // is refused with a result of its own.
    QCOMPARE(pool.colorOf(QStringLiteral("Work"), 9), 9u);
    QCOMPARE(pool.setColorOf(QStringLiteral("Work"), 1), int(ItemNamePool::PoolFull));
    // A larger capacity may be asked for, but it is cut to 80.
    QCOMPARE(ItemNamePool(200).capacity(), 80);
}

// A default name whose new-language name the user already typed is dropped: the typed
// one, with its colour, stays once.
void EditorControlsTest::poolDefaultNameGivesWayToTheSameNameTyped() {
    ItemNamePool pool(50);
    // The arguments are the name shown now, its colour, and the source name from which
    // renameDefaults later works out the new one.
    pool.learnDefault(QStringLiteral("Frei"), 0xFFFFFF, QStringLiteral("Free"));
    pool.learnDefault(QStringLiteral("Arbeit"), 0xFF0000, QStringLiteral("Work"));
    // "free" does not match "Frei", so it enters as a third name, typed by the user and not a
    // default.
    pool.learn(QStringLiteral("free"), 0x00FF00);
    QVERIFY(pool.isDefault(QStringLiteral("Arbeit")));
    QVERIFY(!pool.isDefault(QStringLiteral("free")));
    // Returning the source unchanged turns "Arbeit" into "Work" and would turn "Frei" into "Free".
    // That matches the typed "free" apart from case, so the default is removed.
    pool.renameDefaults([](const QString& source) { return source; });
    QCOMPARE(pool.names(), (QStringList{QStringLiteral("Work"), QStringLiteral("free")}));
    QCOMPARE(pool.colorOf(QStringLiteral("Free"), 0), 0x00FF00u);
    QCOMPARE(pool.colorOf(QStringLiteral("Work"), 0), 0xFF0000u);
}

void EditorControlsTest::poolDeletingANameKeepsTheOthersColours() {
    QWidget host;
    host.resize(400, 300);
    ItemNamePool pool(50);
    pool.learn(QStringLiteral("a"), 1);
    pool.learn(QStringLiteral("b"), 2);
    pool.learn(QStringLiteral("c"), 3);
    pool.showPickList(&host, 10, 10);
    QListWidget* list = pool.pickList();
    QVERIFY(list != nullptr);
    // Row 1 is "b", between the two names that must survive.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(pool.names(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // Names and colours have to move up together: if only the names did, "c" would now answer with
    // the colour 2.
    QCOMPARE(pool.colorOf(QStringLiteral("c"), 0), 3u);
    QCOMPARE(list->count(), 2);
}

void EditorControlsTest::poolPickListPicksAndSizes() {
    QWidget host;
    host.resize(400, 300);
    ItemNamePool pool(50);
    // An empty pool creates no list at all, so callers must expect a null pickList after showing
    // it.
    pool.showPickList(&host, 0, 0);
    QVERIFY(pool.pickList() == nullptr); // nothing to offer
    pool.learn(QStringLiteral("仕事"), 0xFF0000);
    pool.learn(QStringLiteral("休憩"), 0xFFFF00);
    QStringList picked;
    // The picked name is read inside the callback, so it must already be set when the callback
    // runs.
    pool.setOnPick([&] { picked << pool.pickedName(); });

    // The host is 300 high, so a list opened at 280 would have only 20 pixels below it.
    pool.showPickList(&host, 20, 280);
    QListWidget* list = pool.pickList();
    QVERIFY(list != nullptr && list->isVisibleTo(&host));
    // Too low for the parent: it opens above the point.
    QVERIFY(list->y() < 280 - list->height());
    QVERIFY(list->width() <= 300);
    // Before a row is chosen, the picked colour is white.
    QCOMPARE(pool.pickedColor(), 0xFFFFFFu);
    list->setCurrentRow(1);
    QCOMPARE(pool.pickedColor(), 0xFFFF00u);
    // Return reports the pick and hides the list, but the widget still exists and can be queried.
    // Only after hidePickList does pickList return null.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(picked, QStringList{QStringLiteral("休憩")});
    QVERIFY(!list->isVisible());
    pool.hidePickList();
    QVERIFY(pool.pickList() == nullptr);
}

void EditorControlsTest::markerStandsAsFarDownAsTheFrameHasRun_data() {
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("endHour");
    QTest::addColumn<ScheduleTime>("now");
    QTest::addColumn<double>("minutes");
    // An end hour of 25 means 1:00 on the next day. At 0:30 the frame begun at 23:00 has run 90
    // minutes, so a time after midnight must be counted as belonging to the day before.
    QTest::newRow("past midnight, after it") << 23 << 25 << ScheduleTime(0, 30, 0) << 90.0;
    QTest::newRow("past midnight, before it") << 23 << 25 << ScheduleTime(23, 30, 0) << 30.0;
    // Outside the frame the elapsed time is 0, not the time since its start.
    QTest::newRow("outside") << 23 << 25 << ScheduleTime(2, 0, 0) << 0.0;
    // Seconds count as parts of a minute: from 9:00 to 10:15:30 is 75.5.
    QTest::newRow("day frame") << 9 << 11 << ScheduleTime(10, 15, 30) << 75.5;
}

void EditorControlsTest::markerStandsAsFarDownAsTheFrameHasRun() {
    QFETCH(int, startHour);
    QFETCH(int, endHour);
    QFETCH(ScheduleTime, now);
    QFETCH(double, minutes);
    const ScheduleTime start(quint8(startHour), 0, 0);
    const ScheduleTime end(quint8(endHour), 0, 0);
    QCOMPARE(marker_geometry::elapsedMinutes(start, end, now), minutes);
    // A 120-pixel row for two hours: one pixel a minute; the 13-pixel dot is centred.
    const double perMinute = marker_geometry::pixelsPerMinute(start, end, 120, 0.0);
    QCOMPARE(perMinute, 1.0);
    // Half of 13 is taken as 6, and the sum is cut to a whole pixel: 75.5 minutes give 50 + 75.5 -
    // 6 = 119.5, so 119.
    QCOMPARE(marker_geometry::markerTop(50, minutes, perMinute, 13), int(50 + minutes - 6));
}

// A row 100 px from the top, a 20-pixel dot.
void EditorControlsTest::markerTellsTheNextSecondItMovesAPixel_data() {
    QTest::addColumn<ScheduleTime>("start");
    QTest::addColumn<ScheduleTime>("end");
    QTest::addColumn<ScheduleTime>("now");
    QTest::addColumn<double>("perMinute");
    QTest::addColumn<int>("seconds"); // -1: it stays put for the minute looked at
    // 20 px over a minute: a pixel each 3 s, from the start's 90 on.
    QTest::newRow("one-minute item, at its start")
        << ScheduleTime(10, 0, 0) << ScheduleTime(10, 1, 0) << ScheduleTime(10, 0, 0) << 20.0 << 3;
    // After 4 seconds the dot has moved 1.33 pixels. It reaches the second pixel at 6 seconds, 2
    // seconds from now.
    QTest::newRow("one-minute item, a second into a pixel")
        << ScheduleTime(10, 0, 0) << ScheduleTime(10, 1, 0) << ScheduleTime(10, 0, 4) << 20.0 << 2;
    // Past its end the dot stands at the row's top again.
    QTest::newRow("at the end") << ScheduleTime(10, 0, 0) << ScheduleTime(10, 1, 0)
                                << ScheduleTime(10, 1, 0) << 20.0 << 1;
    // 20 px over ten hours: a pixel each half hour.
    QTest::newRow("long item") << ScheduleTime(8, 0, 0) << ScheduleTime(18, 0, 0)
                               << ScheduleTime(9, 0, 0) << 20.0 / 600 << -1;
    // At 8:59:20 the dot is just short of 2 pixels, which it reaches at 9:00, 40 seconds later. At
    // 9:00 itself the next step is at 9:30, beyond the minute looked at.
    QTest::newRow("long item, its pixel's last minute")
        << ScheduleTime(8, 0, 0) << ScheduleTime(18, 0, 0) << ScheduleTime(8, 59, 20) << 20.0 / 600
        << 40;
    // Across midnight: 9.67 px at 23:59:59, 10 at 00:00:00.
    QTest::newRow("across midnight") << ScheduleTime(23, 59, 30) << ScheduleTime(24, 0, 30)
                                     << ScheduleTime(23, 59, 59) << 20.0 << 1;
}

void EditorControlsTest::markerTellsTheNextSecondItMovesAPixel() {
    QFETCH(ScheduleTime, start);
    QFETCH(ScheduleTime, end);
    QFETCH(ScheduleTime, now);
    QFETCH(double, perMinute);
    QFETCH(int, seconds);
    // The row's top is 100, the dot is 20 high and the search goes 60 seconds ahead. No value
    // comes back when the dot does not move in that time, and the check turns this into the
    // table's -1.
    const std::optional<int> move =
        marker_geometry::secondsToNextMove(100, start, end, now, perMinute, 20, 60);
    QCOMPARE(move.value_or(-1), seconds);
}

// QTEST_MAIN supplies the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorControlsTest)
#include "editor_controls_test.moc"
