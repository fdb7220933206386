// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_popup.h"
#include "alarm_rig.h"
#include "message_window.h"
#include "qt_alarm_windows.h"
#include "test_language.h"
#include "unnamed_tab_stops.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

// Exercises the alarm pop-up and the sound error windows through real widgets: controls are looked
// up by object name, clicked or typed into, and texts, positions and callback counts are read
// back. Some tests build a pop-up directly, others let QtAlarmWindows create it, and one runs
// simulated minutes of a day plan through AlarmRig. A window that releases itself on close goes
// away only when its posted delete is handled, so those tests flush deletes before they look. The
// language is shared by the whole program and Japanese is the ground state, so a test that
// switches it switches it back.
ScheduleFrame frame(const QString& name, int h, int m, int durH, int durM) {
    ScheduleFrame result;
    result.setName(name);
    result.setStart(ScheduleTime(quint8(h), quint8(m), 0));
    result.setDuration(ScheduleTime(quint8(durH), quint8(durM), 0));
    return result;
}

// Looks for a label first and falls back to a line edit, so one helper reads both kinds of
// control. The name must belong to one of the two, because the second lookup is used without a
// null check.
QString text(QWidget* window, const char* name) {
    if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    return window->findChild<QLineEdit*>(QLatin1String(name))->text();
}

// A deleteLater() only posts an event, and a test function does not return to the event loop
// between its steps. A null receiver delivers the pending deletes of every object in this thread
// at once.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row.
class AlarmPopupTest : public QObject {
    Q_OBJECT
private slots:
    void messageTexts_data();
    void messageTexts();
    void engineShowsOneWindowForTwoAlarms();
    void closingButtons_data();
    void closingButtons();
    void escStopsSoundFromAButton();
    void snoozeButtonSnoozesAndCloses();
    void screenReadersMeetAnAlertNamedByItsItem();
    void draggingMovesByTheMouseTravel();
    void soundErrorOpensAnotherMessageWindow();
    void soundErrorOpensAboveAModalDialog();
    void popupOverAModalDialogIsAnswerable_data();
    void popupOverAModalDialogIsAnswerable();
    void windowsLeftOpenDoNotKeepTheProgramRunning();
};

// Language 0 is Japanese and 1 is English; the minutes are what the alarm says is left, with 0 for
// the end itself.
void AlarmPopupTest::messageTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("times");
    // The item starts at 9:00 and lasts 1:30, so its end is worked out as 10:30. The languages
    // differ in the separator and in the space before it.
    const QString japaneseTimes = u"09:00～ 10:30"_qs;
    const QString englishTimes = u"09:00 – 10:30"_qs;
    QTest::newRow("end") << 0 << 0 << QStringLiteral("終了時間になりました。") << japaneseTimes;
    QTest::newRow("5 minutes") << 0 << 5 << QStringLiteral("終了時間、5分前になりました。")
                               << japaneseTimes;
    // Seven is none of the usual lead times; the number is expected in the text just as it was
    // given.
    QTest::newRow("late 7") << 0 << 7 << QStringLiteral("終了時間、7分前になりました。")
                            << japaneseTimes;
    QTest::newRow("english end") << 1 << 0 << QStringLiteral("Time to end the schedule.")
                                 << englishTimes;
    QTest::newRow("english 10") << 1 << 10
                                << QStringLiteral("Time before 10[min] before the end of schedule.")
                                << englishTimes;
    // An index that is neither of the two languages must give the Japanese texts and times.
    QTest::newRow("other index") << 2 << 0 << QStringLiteral("終了時間になりました。")
                                 << japaneseTimes;
}

// Sets up the pop-up by hand, without engine or window owner, and compares all five text fields
// for one table row.
void AlarmPopupTest::messageTexts() {
    QFETCH(int, language);
    QFETCH(int, minutes);
    QFETCH(QString, message);
    QFETCH(QString, times);
    useLanguage(language);
    AlarmPopup popup;
    popup.setRemainingMinutes(minutes == 0 ? 1 : 0); // make the next call a change
    popup.setRemainingMinutes(minutes);
    const ScheduleFrame work = frame(QStringLiteral("仕事"), 9, 0, 1, 30);
    popup.setCurrentItem(&work);
    // With no next item both its name and its time must come out empty, not as a zero time.
    popup.setNextItem(nullptr);
    QCOMPARE(text(&popup, "alarmMessageLabel"), message);
    QCOMPARE(text(&popup, "currentItemEdit"), QStringLiteral("仕事"));
    QCOMPARE(text(&popup, "currentItemTimeLabel"), times);
    QCOMPARE(text(&popup, "nextItemEdit"), QString());
    QCOMPARE(text(&popup, "nextItemTimeLabel"), QString());
    // Later tests compare Japanese texts without choosing a language themselves.
    useLanguage(kLanguageJapanese);
}

// The work item runs from 9:00 to 10:30, so the five-minute alarm is due at 10:25 and the end
// alarm at 10:30. Both must show in the same window as long as it stays open.
void AlarmPopupTest::engineShowsOneWindowForTwoAlarms() {
    AlarmRig rig;
    rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
    rig.add(QStringLiteral("休憩"), 10, 30, 0, 20);
    // Point 0 is the end and point 1 is five minutes before it; the ten-minute and user points
    // stay off.
    rig.enablePoints({0, 1});
    QtAlarmWindows windows;
    // The rig registers itself as the receiver of windows; replacing it here opens real ones
    // instead of recording fires.
    rig.alarm.setWindows(&windows);
    rig.start(10 * 3600 + 24 * 60);
    // The start already ticked 10:24:00, so the run goes on one second later and ends on the very
    // second the alarm is due.
    rig.run(10 * 3600 + 24 * 60 + 1, 10 * 3600 + 25 * 60);

    // A guarded pointer turns null when the window is deleted, which the release check near the
    // end depends on.
    QPointer<AlarmPopup> popup = windows.popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(!popup->isModal());
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    // The opacity is a fraction, 215 / 255 or about 0.843; scaling and rounding it back avoids
    // comparing floating-point values.
    QCOMPARE(qRound(popup->windowOpacity() * 255), 215);
    QCOMPARE(popup->size(), QSize(300, 180));
    QCOMPARE(text(popup, "alarmMessageLabel"), QStringLiteral("終了時間、5分前になりました。"));
    QCOMPARE(text(popup, "nextItemEdit"), QStringLiteral("休憩"));
    QCOMPARE(text(popup, "nextItemTimeLabel"), QStringLiteral("10:30～ 10:50"));
    QCOMPARE(text(popup, "dialogTitleLabel"), QStringLiteral("\u3000スケジューラー・アラーム"));
    QCOMPARE(popup->findChild<QWidget*>(QStringLiteral("messagePanel"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(192, 220, 192));

    // The next due second is 10:30:00, the last tick of this run. The same object must be updated,
    // not replaced.
    rig.run(10 * 3600 + 25 * 60 + 1, 10 * 3600 + 30 * 60);
    QCOMPARE(windows.popup(), popup.data());
    QCOMPARE(text(popup, "alarmMessageLabel"), QStringLiteral("終了時間になりました。"));
    // at the end the next schedule is the item running now
    QCOMPARE(text(popup, "nextItemEdit"), QStringLiteral("休憩"));
    // The message is about the item that just ended, so that one stays in the current field
    // although the break has begun.
    QCOMPARE(text(popup, "currentItemEdit"), QStringLiteral("仕事"));
    int popups = 0;
    // Goes through all top-level windows, hidden ones too, so a second pop-up would be counted
    // even if it was never shown.
    for (QWidget* window : QApplication::topLevelWidgets())
        popups += qobject_cast<AlarmPopup*>(window) != nullptr;
    QCOMPARE(popups, 1);

    // closed, it is released; the next alarm makes a new one
    popup->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // The click closes the window but leaves its delete pending; without the flush the guarded
    // pointer would still be set.
    flushDeletes();
    QVERIFY(!popup);
    QVERIFY(!windows.popup());
    // The break runs from 10:30 to 10:50, so its five-minute alarm falls on 10:45, the last second
    // of this run.
    rig.run(10 * 3600 + 30 * 60 + 1, 10 * 3600 + 45 * 60);
    QVERIFY(windows.popup());
    QCOMPARE(text(windows.popup(), "currentItemEdit"), QStringLiteral("休憩"));
}

// Only the stop button and Esc silence the alarm; OK and the title bar's close button just close
// the window. An empty button name stands for the Esc key.
void AlarmPopupTest::closingButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("stopsSound");
    QTest::newRow("stopSoundButton") << QStringLiteral("stopSoundButton") << true;
    QTest::newRow("okButton") << QStringLiteral("okButton") << false;
    QTest::newRow("closeButton") << QStringLiteral("closeButton") << false;
    QTest::newRow("Esc") << QString() << true;
}

void AlarmPopupTest::closingButtons() {
    QFETCH(QString, button);
    QFETCH(bool, stopsSound);
    // On the heap, because with release on close the pop-up deletes itself.
    auto* popup = new AlarmPopup;
    popup->setReleaseOnClose(true);
    int stops = 0;
    popup->setStopCallback([&stops] { ++stops; });
    // The spy is connected before the window closes and keeps its count after the pop-up is gone.
    QSignalSpy destroyed(popup, &QObject::destroyed);
    popup->show();
    if (button.isEmpty())
        QTest::keyClick(popup, Qt::Key_Escape);
    else
        QTest::mouseClick(popup->findChild<QAbstractButton*>(button), Qt::LeftButton);
    flushDeletes();
    // The callback must run exactly once or not at all, so a double stop fails as well.
    QCOMPARE(stops, stopsSound ? 1 : 0);
    QCOMPARE(destroyed.count(), 1);
}

// The key goes to the OK button, not to the window, so this checks that a focused button does not
// keep Esc for itself.
void AlarmPopupTest::escStopsSoundFromAButton() {
    AlarmPopup popup;
    int stops = 0;
    popup.setStopCallback([&stops] { ++stops; });
    popup.show();
    QTest::keyClick(popup.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::Key_Escape);
    QCOMPARE(stops, 1);
    QVERIFY(!popup.isVisible()); // not released: only hidden
}

void AlarmPopupTest::snoozeButtonSnoozesAndCloses() {
    auto* popup = new AlarmPopup;
    popup->setReleaseOnClose(true);
    auto* snooze = popup->findChild<QToolButton*>(QStringLiteral("snoozeButton"));
    QVERIFY(snooze->isHidden()); // offered only when the alarm can be snoozed
    int snoozes = 0;
    // The number is the snooze length in minutes, and the button's text must mention it. Setting a
    // snooze is also what makes the button appear.
    popup->setSnooze([&snoozes] { ++snoozes; }, 7);
    QSignalSpy destroyed(popup, &QObject::destroyed);
    popup->show();
    QVERIFY(snooze->isVisible());
    QVERIFY(snooze->text().contains(QLatin1Char('7')));
    // Whole in the title bar, clear of the close button.
    QVERIFY(QRect(0, 0, 300, 18).contains(snooze->geometry()));
    QVERIFY(!snooze->geometry().intersects(
        popup->findChild<QToolButton*>(QStringLiteral("closeButton"))->geometry()));
    QTest::mouseClick(snooze, Qt::LeftButton);
    flushDeletes();
    // A single click must both run the callback and close the window.
    QCOMPARE(snoozes, 1);
    QCOMPARE(destroyed.count(), 1);
}

// An alert (announced when it appears), named by the running item; Tab runs through Snooze
// and the two Close buttons, and every stop on the way has a name.
void AlarmPopupTest::screenReadersMeetAnAlertNamedByItsItem() {
    useLanguage(kLanguageEnglish);
    AlarmPopup popup;
    const ScheduleFrame work = frame(QStringLiteral("Work"), 9, 0, 8, 0);
    popup.setCurrentItem(&work);
    popup.setSnooze([] {}, 5);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&popup);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tidemark Alarm: Work"));
    popup.show();
    // Tab moves the focus only in an active window, so the test waits for activation before it
    // sends keys.
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    QCOMPARE(unnamedTabStops(&popup), QStringList());
    QSet<QString> reached;
    // The focused name is noted before each press, so the control that had the focus at first
    // counts too. Four rounds cover the three expected stops and one more.
    for (int press = 0; press < 4; ++press) {
        if (QWidget* focus = QApplication::focusWidget())
            reached << focus->objectName();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &popup,
                        Qt::Key_Tab);
    }
    QVERIFY2(reached.contains(QStringLiteral("snoozeButton")),
             qPrintable(QStringList(reached.values()).join(u", ")));
    useLanguage(kLanguageJapanese);
}

// Dragging is checked twice, by the title label and by the window's own surface; the window must
// move by the distance between press and move.
void AlarmPopupTest::draggingMovesByTheMouseTravel() {
    AlarmPopup popup;
    popup.move(100, 100);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const QPoint start = popup.pos();
    auto* title = popup.findChild<QLabel*>(QStringLiteral("dialogTitleLabel"));
    // Pressed at (50, 5) and moved to (80, 25), both in the label's coordinates: a travel of 30 to
    // the right and 20 down.
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(50, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(50 + 30, 5 + 20),
                     QPointF(title->mapToGlobal(QPoint(80, 25))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The event is built by hand so that it carries the left button as held, which marks it as
    // part of a drag. Its global position was taken before the window moved.
    QCoreApplication::sendEvent(title, &move);
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(80, 25));
    QCOMPARE(popup.pos(), start + QPoint(30, 20));

    // by the body
    const QPoint second = popup.pos();
    // From (150, 170) to (140, 160) the travel is negative, so movement up and to the left is
    // covered as well.
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(150, 170));
    QMouseEvent bodyMove(QEvent::MouseMove, QPointF(140, 160),
                         QPointF(popup.mapToGlobal(QPoint(140, 160))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&popup, &bodyMove);
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, QPoint(140, 160));
    QCOMPARE(popup.pos(), second + QPoint(-10, -10));
}

// Message 31 says the sound file was not found, 32 that it cannot be played. Each new error gets
// its own window, and errorWindow() gives the latest.
void AlarmPopupTest::soundErrorOpensAnotherMessageWindow() {
    QWidget owner;
    QtAlarmWindows windows(&owner);
    windows.showError(31);
    QPointer<MessageWindow> first = windows.errorWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("アラーム エラー"));
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("messageLabel"))->text(),
             QStringLiteral("指定されたアラーム サウンド ファイルが見つかりません。"));
    // English applies only while the second window is made, which shows that each message takes
    // the language of its own moment.
    useLanguage(kLanguageEnglish);
    windows.showError(32);
    useLanguage(kLanguageJapanese);
    QVERIFY(windows.errorWindow() != first.data());
    QVERIFY(first && first->isVisible());
    // The space at the end belongs to the expected title.
    QCOMPARE(windows.errorWindow()->windowTitle(), QStringLiteral("Alarm Error "));
    QCOMPARE(windows.errorWindow()->findChild<QLabel*>(QStringLiteral("messageLabel"))->text(),
             QStringLiteral("The alarm sound file cannot be reproduced."));
    // Not on top of the first one: both can be read.
    QCOMPARE(windows.errorWindow()->pos(), first->pos() + QPoint(24, 24));
    // The closed window's position is still read below, so it must not be destroyed before that
    // comparison; no deletes are flushed here.
    first->close();
    windows.showError(31);
    QCOMPARE(windows.errorWindow()->pos(), first->pos() + QPoint(24, 24));
}

void AlarmPopupTest::soundErrorOpensAboveAModalDialog() {
    QWidget owner;
    QtAlarmWindows windows(&owner);
    // Declared after its owner and so destroyed before it; in the other order the owner would
    // delete a child that lives on the stack.
    QDialog modal(&owner);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    windows.showError(31);
    QCOMPARE(windows.errorWindow()->parentWidget(), &modal);
    // A hidden dialog no longer counts as modal, so the next error window goes back to the owner.
    modal.hide();
    windows.showError(31);
    QCOMPARE(windows.errorWindow()->parentWidget(), &owner);
}

// An alarm that comes while a modal dialog is open (the alarm settings): its pop-up takes
// clicks, and answered it closes while the dialog stays open. Also when the pop-up was
// already open and a later alarm updates it.
void AlarmPopupTest::popupOverAModalDialogIsAnswerable_data() {
    QTest::addColumn<bool>("popupOpenBefore");
    QTest::newRow("dialog first") << false;
    QTest::newRow("pop-up updated") << true;
}

void AlarmPopupTest::popupOverAModalDialogIsAnswerable() {
    QFETCH(bool, popupOpenBefore);
    QWidget owner;
    owner.show();
    QtAlarmWindows windows(&owner);
    int stops = 0;
    // Only the stop callback is given; the snooze callback is left empty.
    const AlarmActions actions{[&stops] { ++stops; }, {}, 0};
    // In this row the pop-up exists before the dialog does, so the later call has to move it under
    // the dialog and not just refresh its texts.
    if (popupOpenBefore)
        windows.showPopup(AlarmPopupContent(), actions);
    QDialog modal(&owner);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    windows.showPopup(AlarmPopupContent(), actions);
    QPointer<AlarmPopup> popup = windows.popup();
    // One of the dialog's own windows, which the dialog does not block.
    QCOMPARE(popup->windowHandle()->transientParent(), modal.windowHandle());
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("stopSoundButton")),
                      Qt::LeftButton);
    flushDeletes();
    QCOMPARE(stops, 1);
    QVERIFY(popup.isNull());
    QVERIFY(modal.isVisible());
    // With the dialog gone, a later pop-up belongs to its owner again.
    modal.hide();
    // The earlier pop-up was released, so this call makes a new one.
    windows.showPopup(AlarmPopupContent(), actions);
    QCOMPARE(windows.popup()->windowHandle()->transientParent(), owner.windowHandle());
}

// The pop-up and the error windows have no owner: closing the main window must still end
// the program while they are open.
void AlarmPopupTest::windowsLeftOpenDoNotKeepTheProgramRunning() {
    QWidget mainWindow;
    mainWindow.show();
    QtAlarmWindows windows;
    windows.showPopup(AlarmPopupContent(), {});
    windows.showError(32);
    // Both windows must really be open, or the program ending would prove nothing.
    QVERIFY(windows.popup()->isVisible());
    QVERIFY(windows.errorWindow()->isVisible());
    // The event loop ends by itself when the main window closes, or after 5 s with 1.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // Qt leaves the loop with 0 once the last window that counts for quitting has closed; a pop-up
    // or error window that counted would hold it until the timeout's 1.
    QCOMPARE(QCoreApplication::exec(), 0);
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(AlarmPopupTest)
#include "alarm_popup_test.moc"
