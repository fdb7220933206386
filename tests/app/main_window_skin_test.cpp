// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_fixture.h"

#include "calendar_side_panel.h"
#include "clock_view.h"
#include "current_item_view.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "ticking_label.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The window shown in the pie view, its clock at 09:05:30.
MainWindow& startInPie(MainWindowFixture& f) {
    // The clock is set before the start, so the window comes up already showing 09:05:30 and tests
    // can count on from there without a first tick.
    f.clock.setTime(QTime(9, 5, 30));
    MainWindow& window = f.start();
    window.show();
    // A window that is not exposed in time gives only a warning and the test goes on, so look for
    // this message first when a later position or visibility check fails.
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    // Skin mode can only be entered from a graph view, so without this switch a following enter()
    // would do nothing.
    seam(window).views().selectView(ViewType::Pie);
    return window;
}

// Gives null when no button has the name, unlike named(), which stops the program with a message.
QToolButton* button(MainWindow& window, const char* name) {
    return window.findChild<QToolButton*>(QLatin1String(name));
}

// Gives null when no action has the name. The transparency test relies on this for an entry that
// need not exist yet.
QAction* action(MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QLatin1String(name));
}

// Object names of a menu's items in order, "-" for a separator.
QStringList itemNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* item : menu->actions()) {
        // Separators are sorted out first. An item that opens a sub-menu is then listed under the
        // name of the menu, not of the action that stands for it in the parent.
        if (item->isSeparator())
            names << QStringLiteral("-");
        else if (item->menu() != nullptr)
            names << item->menu()->objectName();
        else
            names << item->objectName();
    }
    return names;
}

// Where the window's frame is, once the platform has placed it.
QPoint frameAt(const QWidget& window) {
    // Pending events are handled first, because a move reaches the widget through the event loop
    // and the old position could be read otherwise.
    QCoreApplication::processEvents();
    return window.frameGeometry().topLeft();
}

int alphaOf(const QWidget& window) {
    // Opacity is a fraction from 0 to 1. Scaled to 0..255 and rounded, it can be compared exactly:
    // a level set as 220 / 255 reads back as 220.
    return qRound(window.windowOpacity() * 255);
}

// Drags the window by the pie with the left button.
void dragBy(MainWindow& window, QPoint delta) {
    // The pie is asked for afresh at each drag, since it is rebuilt for another panel size and a
    // pointer kept from before would be stale.
    QWidget* pie = seam(window).views().pieView();
    const QPoint from(60, 60);
    QTest::mousePress(pie, Qt::LeftButton, {}, from);
    // The target is given in the pie's own coordinates, and the pie travels with the window. On
    // release the same local point therefore lies a further delta away on the screen, so the
    // window must follow the move only, not the release, to end up exactly delta from where it
    // was.
    QTest::mouseMove(pie, from + delta);
    QTest::mouseRelease(pie, Qt::LeftButton, {}, from + delta);
}

} // namespace

// Each test slot makes its own fixture, so no size, place or setting passes from one test to the
// next. A restart is played within one slot by stop() and start() on the same fixture, which
// carries the saved settings over. The expected numbers rest on a 1366 × 768 screen and a 750 ×
// 595 view panel.
class MainWindowSkinTest : public QObject {
    Q_OBJECT
private slots:
    // With the menu bar hidden, the keyboard still reaches every command: the window's own
    // shortcuts, the skin menu (Return, Shift+F10, the Menu key) and the window's place.
    void skinWindowIsWorkedFromTheKeyboard() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        seam(window).skinMode().setSize(4); // small enough to move about the screen
        seam(window).skinMode().enter();
        window.activateWindow();
        // Shortcuts are matched only for the active window, so the key click below would be lost
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!window.menuBar()->isVisible());

        // The spy has to exist before the key is pressed. A count of exactly 1 also rules out the
        // shortcut firing twice.
        QSignalSpy newFile(action(window, "newFileAction"), &QAction::triggered);
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newFile.count(), 1);

        auto* menu = named<QMenu>(window, "skinContextMenu");
        const std::pair<Qt::Key, Qt::KeyboardModifiers> menuKeys[] = {
            {Qt::Key_F10, Qt::ShiftModifier},
            {Qt::Key_Menu, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier}};
        // Every pass starts from a closed menu and closes it again at its end; a menu left open
        // would fail the first check of the next pass.
        for (const auto& [key, modifiers] : menuKeys) {
            QVERIFY(!menu->isVisible());
            QVERIFY(seam(window).handleWindowKey(key, modifiers));
            // The message names the key combination, as the line number alone would not tell which
            // row failed.
            QVERIFY2(menu->isVisible(), qPrintable(QKeySequence(key | modifiers).toString()));
            menu->hide();
        }
        // False means that the key was not used: only together with Shift does F10 open the menu.
        QVERIFY(!seam(window).handleWindowKey(Qt::Key_F10, Qt::NoModifier)); // F10 alone

        const QPoint start = seam(window).skinMode().skinPosition();
        // The offsets add up from the starting point. A plain arrow moves by 10 pixels and one
        // with Ctrl by 1: Left gives (-10, 0), Down (-10, 10), Ctrl+Right (-9, 10) and Ctrl+Up
        // (-9, 9).
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, QPoint> moves[] = {
            {Qt::Key_Left, Qt::NoModifier, QPoint(-10, 0)},
            {Qt::Key_Down, Qt::NoModifier, QPoint(-10, 10)},
            {Qt::Key_Right, Qt::ControlModifier, QPoint(-9, 10)},
            {Qt::Key_Up, Qt::ControlModifier, QPoint(-9, 9)}};
        for (const auto& [key, modifiers, offset] : moves) {
            QVERIFY(seam(window).handleWindowKey(key, modifiers));
            // Both the position the controller remembers and the real frame are compared, so that
            // neither can drift from the other unnoticed.
            QCOMPARE(seam(window).skinMode().skinPosition(), start + offset);
            QCOMPARE(frameAt(window), start + offset);
        }

        // Back in the normal window the shortcuts live in the menu bar alone again.
        seam(window).skinMode().leave();
        QVERIFY(window.actions().isEmpty());
    }

    void offeredOnlyInTheGraphViews() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        // The window starts in the list view, where the command is disabled.
        QVERIFY(!named<QAction>(window, "skinModeAction")->isEnabled());
        // Called directly, past the disabled action, to show that the controller itself refuses.
        seam(window).skinMode().enter(); // the list view: nothing happens
        QVERIFY(!seam(window).skinMode().isActive());
        seam(window).views().selectView(ViewType::Timeline);
        QVERIFY(named<QAction>(window, "skinModeAction")->isEnabled());
        // isVisibleTo() asks whether the button would show if the window did, so the result does
        // not depend on the window being on the screen.
        QVERIFY(button(window, "enterSkinButton")->isVisibleTo(&window));
        seam(window).views().selectView(ViewType::DayCount);
        QVERIFY(!named<QAction>(window, "skinModeAction")->isEnabled());
        QVERIFY(!button(window, "enterSkinButton")->isVisibleTo(&window));
    }

    void popupMenuItemsInOrder() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        const QMenu* menu = named<QMenu>(window, "skinContextMenu");
        // Items are compared by object name, which keeps the check free of the wording. A sub-menu
        // counts as one entry here and has its own list below.
        QCOMPARE(itemNames(menu),
                 QStringList({u"skinStayOnTopAction"_s, u"-"_s, u"skinSizeMenu"_s,
                              u"skinTransparencyMenu"_s, u"oneHourScaleAction"_s, u"-"_s,
                              u"stopSoundAction"_s, u"alarmSettingsAction"_s, u"-"_s,
                              u"leaveSkinAction"_s, u"-"_s, u"skinQuitAction"_s}));
        QCOMPARE(itemNames(menu->findChild<QMenu*>(QStringLiteral("skinSizeMenu"))),
                 QStringList({u"skinSizeLAction"_s, u"skinSizeM1Action"_s, u"skinSizeM2Action"_s,
                              u"skinSizeSAction"_s, u"-"_s, u"skinSizeOriginalAction"_s}));
        QCOMPARE(itemNames(menu->findChild<QMenu*>(QStringLiteral("skinTransparencyMenu"))),
                 QStringList({u"skinTransparency1Action"_s, u"skinTransparency2Action"_s,
                              u"skinTransparency3Action"_s, u"skinTransparency4Action"_s,
                              u"skinTransparency5Action"_s, u"-"_s, u"skinTransparency0Action"_s}));
        QCOMPARE(action(window, "skinQuitAction")->text(),
                 QStringLiteral("アプリケーションを終了する(&X)"));
        QCOMPARE(action(window, "skinTransparency0Action")->text(),
                 QStringLiteral("０－透過無し(&0)"));
        // The defaults carry the check marks: M1, level 1, on top.
        QVERIFY(action(window, "skinSizeM1Action")->isChecked());
        QVERIFY(action(window, "skinTransparency1Action")->isChecked());
        QVERIFY(action(window, "skinStayOnTopAction")->isChecked());
    }

    // Without a compositing manager (or natively on Wayland) the translucent levels are
    // greyed out and the sub-menu says why; asked again at each opening of the menu.
    void transparencyOfferedOnlyWhereWindowsCanBeTranslucent() {
        MainWindowFixture f;
        Translucency translucency = Translucency::NoCompositingManager;
        // The lambda holds a reference to the local variable, so a later assignment changes the
        // answer the running window gets. It is installed before the start so that the window uses
        // it from the beginning.
        f.translucency = [&translucency] { return translucency; };
        MainWindow& window = startInPie(f);
        seam(window).skinMode().enter();
        auto* menu = named<QMenu>(window, "skinContextMenu");
        const auto offered = [&] {
            // Opening the menu is what brings the entries up to date. It is closed at once, and
            // the states read below are those that the opening left behind.
            menu->popup(QPoint(10, 10));
            menu->hide();
            QStringList shown;
            // The levels are gathered in numeric order, although the menu itself lists level 0
            // last.
            for (int level = 0; level < 6; ++level) {
                const QByteArray name = "skinTransparency" + QByteArray::number(level) + "Action";
                if (action(window, name.constData())->isEnabled())
                    shown << QString::number(level);
            }
            const QAction* reason = action(window, "skinTransparencyMissingAction");
            // The explanation may be missing altogether or be there but hidden; only a visible one
            // is added, and then as the last element.
            if (reason != nullptr && reason->isVisible())
                shown << reason->text();
            return shown;
        };
        const QStringList all{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
        const QStringList withoutCompositing = offered();
        // Two entries are the opaque level 0, which needs no translucency, and the explanation.
        // Levels 1 to 5 must be disabled.
        QCOMPARE(withoutCompositing.size(), 2);
        QCOMPARE(withoutCompositing.first(), u"0"_s);
        QVERIFY(!withoutCompositing.last().isEmpty());
        translucency = Translucency::Available;
        // Equality with the six levels also proves that the explanation has gone again, since its
        // text would be a seventh entry.
        QCOMPARE(offered(), all);
        translucency = Translucency::NotOnWayland;
        const QStringList onWayland = offered();
        QCOMPARE(onWayland.size(), 2);
        // The two causes must be explained in different words, so the text has to be renewed when
        // the cause changes.
        QVERIFY(onWayland.last() != withoutCompositing.last());
        QCOMPARE(itemNames(menu->findChild<QMenu*>(u"skinTransparencyMenu"_s)).first(),
                 u"skinTransparencyMissingAction"_s);
    }

    void entersFromThePieAsASmallBorderlessWindowWithAClock() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        // Read before entering, as the frame belongs to the skin window afterwards.
        const QPoint normalPos = frameAt(window);
        QTest::mouseClick(button(window, "enterSkinButton"), Qt::LeftButton);

        QVERIFY(seam(window).skinMode().isActive());
        QCOMPARE(seam(window).skinMode().normalPosition(), normalPos);
        // The first skin window takes the main window's place.
        QCOMPARE(frameAt(window), normalPos);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.menuBar()->isVisible());
        QVERIFY(!named<QWidget>(window, "viewButtonPanel")->isVisible());
        QVERIFY(!named<QWidget>(window, "titlePanel")->isVisible());
        QVERIFY(!named<QWidget>(window, "weekPanel")->isVisible());
        QCOMPARE(alphaOf(window), 220);
        // M1 of the 750 × 595 view panel of a 1366 × 768 screen.
        QCOMPARE(window.size(), QSize(375, 297));
        // The panel starts at (0, 0) and fills the whole window, so none of the hidden panels
        // leaves a gap behind.
        QCOMPARE(named<QWidget>(window, "viewPanel")->geometry(), QRect(0, 0, 375, 297));
        QVERIFY(seam(window).views().pieView() != nullptr);
        // Rebuilt for the small panel, centred in it.
        QVERIFY(qAbs(seam(window).views().pieView()->geometry().center().x() - 187) <= 1);
        // Half of 297 is 148 in whole pixels. The tolerance of 1 takes up the rounding when the
        // space left over is odd.
        QVERIFY(qAbs(seam(window).views().pieView()->geometry().center().y() - 148) <= 1);
        // The time marks shrink with the window: 10 at M1, against 13 at full size and 6 at S.
        QCOMPARE(seam(window).views().pieView()->timeMarkSize(), 10);
        QCOMPARE(seam(window).views().pieView()->popupMenu(),
                 named<QMenu>(window, "skinContextMenu"));
        QVERIFY(!button(window, "enterSkinButton")->isVisible());
        QVERIFY(button(window, "leaveSkinButton")->isVisible());
        // The button keeps 2 pixels from the bottom-right corner: 375 - 24 - 2 = 349 and 297 - 24
        // - 2 = 271.
        QCOMPARE(button(window, "leaveSkinButton")->geometry(), QRect(349, 271, 24, 24));

        auto* clock = window.findChild<TickingLabel*>(QStringLiteral("skinClockLabel"));
        QVERIFY(clock->isVisible());
        QCOMPARE(clock->text(), QStringLiteral("09:05:30"));
        // QRect::bottom() and right() name the last pixel inside the rectangle, hence the + 1. The
        // clock ends 4 pixels above the window's lower edge and 10 pixels left of the button at x
        // = 349.
        QCOMPARE(clock->geometry().bottom() + 1, 297 - 4);
        QCOMPARE(clock->geometry().right() + 1, 349 - 10);
        f.clock.advanceSeconds(1);
        // Moving the test clock changes nothing on the screen by itself; the label is written by
        // the tick.
        seam(window).tick();
        QCOMPARE(clock->text(), QStringLiteral("09:05:31"));
        f.clock.setTime(QTime(23, 59, 59));
        seam(window).tick();
        QCOMPARE(clock->text(), QStringLiteral("23:59:59"));

        // The picture is for looking at only. The result of save() is not checked, so a failed
        // write does not fail the test.
        window.grab().save(QStringLiteral("/tmp/tidemark_skin_mode.png"));
    }

    void sizesTransparencyAndStayOnTopFromTheMenu() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        seam(window).skinMode().enter();

        action(window, "skinSizeSAction")->trigger();
        QCOMPARE(seam(window).skinMode().size(), 4);
        // S takes 0.3 of the panel for the pie: 595 × 0.3 = 178.5 is cut to 178, and the width
        // comes to 224.
        QCOMPARE(window.size(), QSize(224, 178));
        QCOMPARE(seam(window).views().pieView()->timeMarkSize(), 6);
        QVERIFY(action(window, "skinSizeSAction")->isChecked());
        QVERIFY(!action(window, "skinSizeM1Action")->isChecked());
        // At size S the clock sits at the left edge.
        QCOMPARE(named<QWidget>(window, "skinClockLabel")->x(), 10);
        // The original size is the full view panel, and the time marks go back to their normal 13.
        action(window, "skinSizeOriginalAction")->trigger();
        QCOMPARE(window.size(), QSize(750, 595));
        QCOMPARE(seam(window).views().pieView()->timeMarkSize(), 13);

        action(window, "skinTransparency5Action")->trigger();
        // The opacity falls with the level: 220 at level 1, 140 at level 3 and 60 at level 5.
        // Level 0 is fully opaque.
        QCOMPARE(alphaOf(window), 60);
        QVERIFY(action(window, "skinTransparency5Action")->isChecked());
        action(window, "skinTransparency0Action")->trigger();
        QCOMPARE(window.windowOpacity(), 1.0);
        QVERIFY(!action(window, "skinTransparency5Action")->isChecked());

        // Qt hides a window when its flags are set anew, so the toggle has to show it again.
        action(window, "skinStayOnTopAction")->trigger();
        QVERIFY(!seam(window).skinMode().staysOnTop());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!action(window, "skinStayOnTopAction")->isChecked());
        QVERIFY(window.isVisible()); // changing the flag must not leave the window hidden
        action(window, "skinStayOnTopAction")->trigger();
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(action(window, "skinStayOnTopAction")->isChecked());
    }

    void timelineKeepsHalfItsWidthAtSizeS() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        seam(window).views().selectView(ViewType::Timeline);
        // The size may be chosen outside skin mode and takes effect on entering. 4 is the size
        // that skinSizeSAction selects.
        seam(window).skinMode().setSize(4);
        seam(window).skinMode().enter();
        QCOMPARE(window.size(), QSize(375, 178)); // width 0.5, height 0.3 of 750 × 595
        QVERIFY(seam(window).views().timelineView() != nullptr);
        QCOMPARE(seam(window).views().timelineView()->popupMenu(),
                 named<QMenu>(window, "skinContextMenu"));
    }

    void enterShowsTheGraphsMenu() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        QVERIFY(!seam(window).handleWindowKey(Qt::Key_Return)); // not outside skin mode
        QVERIFY(!named<QMenu>(window, "skinContextMenu")->isVisible());
        seam(window).skinMode().enter();
        // Here the key goes through the window's real event handling, where other tests call
        // handleWindowKey() directly.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(named<QMenu>(window, "skinContextMenu")->isVisible());
        named<QMenu>(window, "skinContextMenu")->hide();
    }

    void dragsByTheGraphAndStaysOffScreenUntilTheNextSizeChange() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        seam(window).skinMode().enter();
        const QPoint start = frameAt(window);

        dragBy(window, QPoint(30, 20));
        // The frame moves by exactly the mouse's way, and the remembered position follows it.
        QCOMPARE(frameAt(window), start + QPoint(30, 20));
        QCOMPARE(seam(window).skinMode().skinPosition(), start + QPoint(30, 20));
        QVERIFY(!seam(window).skinMode().isDragging());

        // The view panel around the graph drags too.
        QTest::mousePress(named<QWidget>(window, "viewPanel"), Qt::LeftButton, {}, QPoint(2, 2));
        // From (2, 2) to (12, 7) is a way of (10, 5), which together with the first drag makes
        // (40, 25).
        QTest::mouseMove(named<QWidget>(window, "viewPanel"), QPoint(12, 7));
        QTest::mouseRelease(named<QWidget>(window, "viewPanel"), Qt::LeftButton, {}, QPoint(12, 7));
        QCOMPARE(frameAt(window), start + QPoint(40, 25));

        // A right button does not drag.
        QTest::mousePress(seam(window).views().pieView(), Qt::RightButton, {}, QPoint(60, 60));
        // Checked while the button is still down, because after the release no drag would be
        // running in any case.
        QVERIFY(!seam(window).skinMode().isDragging());
        QTest::mouseRelease(seam(window).views().pieView(), Qt::RightButton, {}, QPoint(60, 60));

        // Partly past the right edge: kept there.
        dragBy(window, QPoint(1366 - 100 - (start.x() + 40), 0));
        // The window stood at start.x() + 40, so the drag brings its left edge to 1366 - 100 =
        // 1266. Only 100 of its 375 pixels remain on the screen.
        QCOMPARE(frameAt(window), QPoint(1266, start.y() + 25));
        // The next size change pulls it back inside.
        action(window, "skinSizeM2Action")->trigger();
        // M2 is 0.4 of the panel: 750 × 0.4 = 300 and 595 × 0.4 = 238.
        QCOMPARE(window.size(), QSize(300, 238));
        // At 300 wide the window would still reach past the edge from x = 1266, so it is moved to
        // 1066. The height fits, and y stays as it was.
        QCOMPARE(frameAt(window), QPoint(1366 - 300, start.y() + 25));
    }

    void leavingRestoresTheNormalWindowAndKeepsTheSize() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        // The normal state is kept as plain values, since the pie it is measured on is replaced on
        // the way through skin mode.
        const QSize normalSize = window.size();
        const QPoint normalPos = frameAt(window);
        const QRect normalPanel = named<QWidget>(window, "viewPanel")->geometry();
        const QSize normalPie = seam(window).views().pieView()->size();
        seam(window).skinMode().enter();
        action(window, "skinSizeSAction")->trigger();
        dragBy(window, QPoint(15, 25));
        const QPoint skinPos = frameAt(window);

        QTest::mouseClick(button(window, "leaveSkinButton"), Qt::LeftButton);
        QVERIFY(!seam(window).skinMode().isActive());
        // Leaving ends the mode but not its settings: size and place stay in the controller for
        // the next time.
        QCOMPARE(seam(window).skinMode().size(), 4);
        QCOMPARE(seam(window).skinMode().skinPosition(), skinPos);
        QCOMPARE(window.size(), normalSize);
        QCOMPARE(frameAt(window), normalPos);
        QCOMPARE(named<QWidget>(window, "viewPanel")->geometry(), normalPanel);
        QCOMPARE(seam(window).views().pieView()->size(), normalPie);
        QCOMPARE(seam(window).views().pieView()->timeMarkSize(), 13);
        // The skin menu belongs to the graph only during skin mode and must be taken off the
        // rebuilt pie.
        QVERIFY(seam(window).views().pieView()->popupMenu() == nullptr);
        QVERIFY(window.menuBar()->isVisible());
        QVERIFY(named<QWidget>(window, "viewButtonPanel")->isVisible());
        QVERIFY(named<QWidget>(window, "weekPanel")->isVisible());
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.windowOpacity(), 1.0);
        QVERIFY(!named<QWidget>(window, "skinClockLabel")->isVisible());
        QVERIFY(button(window, "enterSkinButton")->isVisible());
        QVERIFY(!button(window, "leaveSkinButton")->isVisible());
        // Outside skin mode the graph no longer drags the window.
        dragBy(window, QPoint(40, 40));
        QCOMPARE(frameAt(window), normalPos);

        // Back in: size S again, where it was left.
        named<QAction>(window, "skinModeAction")->trigger();
        // This time the mode is entered by the menu action and left by the skin menu's own entry,
        // the ways not covered by the two buttons above.
        QVERIFY(seam(window).skinMode().isActive());
        QCOMPARE(window.size(), QSize(224, 178));
        QCOMPARE(frameAt(window), skinPos);
        action(window, "leaveSkinAction")->trigger();
        QVERIFY(!seam(window).skinMode().isActive());
    }

    // Skin mode hides the side panel: the ticks leave it alone, and it shows the time and the
    // running item again as soon as the normal window is back, before any further tick.
    void theHiddenSidePanelCatchesUpWhenSkinModeEnds() {
        MainWindowFixture f;
        MainWindow& window = startInPie(f);
        // With seconds shown, the visible clock would have to change at every tick, so an
        // unchanged count below really means that the ticks passed it by.
        seam(window).views().setClockSeconds(true);
        seam(window).tick();
        // Both pointers are used again after skin mode, so the side panel must be hidden there and
        // not rebuilt.
        ClockView* clock = seam(window).views().calendarSidePanel()->clock;
        CurrentItemView* item = seam(window).views().calendarSidePanel()->currentItemView;
        seam(window).skinMode().enter();
        // The counts are taken after entering, so that drawing caused by the change of mode itself
        // is not included.
        const int redraws = clock->redrawCount();
        const int writes = item->textWrites();
        for (int second = 0; second < 3; ++second) {
            f.clock.advanceSeconds(1);
            seam(window).tick();
        }
        QCOMPARE(clock->redrawCount(), redraws);
        QCOMPARE(item->textWrites(), writes);

        // A fourth second passes without a tick. Only leave() can then bring the panel to 09:05:30
        // + 4 s = 09:05:34.
        f.clock.advanceSeconds(1);
        seam(window).skinMode().leave();
        QCOMPARE(clock->clockLabel->text(), QStringLiteral("09:05:34"));
        // The running item lasts until midnight: 24:00:00 - 09:05:34 = 14:54:26.
        QCOMPARE(item->remainingTimeEdit->text(), QStringLiteral("14:54:26"));
    }

    // Without "remember the view" the program starts normally, and skin mode entered after
    // the start comes back at the size and place it was left at, in both cases of the last
    // close.
    void restartKeepsTheSkinWindowsSizeAndPlace_data() {
        // Qt Test runs the slot of the same name without _data once for each row. The column name
        // must match the variable in QFETCH.
        QTest::addColumn<bool>("closedInSkinMode");
        QTest::newRow("closed in skin mode") << true;
        QTest::newRow("closed in the normal window") << false;
    }
    void restartKeepsTheSkinWindowsSizeAndPlace() {
        QFETCH(bool, closedInSkinMode);
        MainWindowFixture f;
        // Kept outside the block, because the place is needed after the first window is gone.
        QPoint at;
        {
            MainWindow& window = startInPie(f);
            seam(window).skinMode().enter();
            action(window, "skinSizeLAction")->trigger();
            dragBy(window, QPoint(120, 80));
            // Read before skin mode may be left, since the frame afterwards is that of the normal
            // window.
            at = frameAt(window);
            if (!closedInSkinMode)
                seam(window).skinMode().leave();
            f.stop();
        }
        MainWindow& window = startInPie(f);
        QVERIFY(!seam(window).skinMode().isActive());
        QVERIFY(action(window, "skinSizeLAction")->isChecked());
        seam(window).skinMode().enter();
        // Place and size are checked only after entering, as the restarted window is a normal one
        // at first. L is 0.8 of the panel, which gives 600 × 476.
        QCOMPARE(frameAt(window), at);
        QCOMPARE(window.size(), QSize(600, 476));
    }

    void restartWithTheViewRememberedReturnsToSkinMode() {
        MainWindowFixture f;
        {
            MainWindow& window = startInPie(f);
            seam(window).views().setStartWithLastView(true);
            seam(window).skinMode().enter();
            action(window, "skinSizeSAction")->trigger();
            action(window, "skinTransparency3Action")->trigger();
            action(window, "skinStayOnTopAction")->trigger();
            // Dragged after the size is chosen, because a change of size may itself move the
            // window.
            dragBy(window, QPoint(200, 150));
            const QPoint at = frameAt(window);
            f.stop();

            // start() is used without startInPie(), which would select the pie itself and hide
            // whether the view was restored.
            MainWindow& again = f.start();
            QVERIFY(seam(again).skinMode().isActive());
            QCOMPARE(seam(again).views().viewType(), ViewType::Pie);
            QCOMPARE(frameAt(again), at);
            QCOMPARE(again.size(), QSize(224, 178));
            QCOMPARE(alphaOf(again), 140);
            // The stay-on-top flag was switched off before the close and must not return with the
            // restart.
            QVERIFY(!again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(action(again, "skinSizeSAction")->isChecked());
            QVERIFY(action(again, "skinTransparency3Action")->isChecked());
            QVERIFY(!action(again, "skinStayOnTopAction")->isChecked());

            // Closed far past the screen's bottom-right corner: back inside at the next start.
            dragBy(again, QPoint(5000, 4000));
            f.stop();
        }
        MainWindow& window = f.start();
        QVERIFY(seam(window).skinMode().isActive());
        // The lowest and rightmost place that still shows the whole window: 1366 - 224 = 1142 and
        // 768 - 178 = 590.
        QCOMPARE(frameAt(window), QPoint(1366 - 224, 768 - 178));

        // Without "remember the view" the program starts normally.
        seam(window).views().setStartWithLastView(false);
        // The program is closed while still in skin mode, so the normal start below comes from the
        // setting and not from the state at the close.
        f.stop();
        MainWindow& plain = f.start();
        QVERIFY(!seam(plain).skinMode().isActive());
        QCOMPARE(seam(plain).views().viewType(), ViewType::List);
    }
};

// Creates the QApplication that widgets need and runs the slots. The .moc file is included because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowSkinTest)
#include "main_window_skin_test.moc"
