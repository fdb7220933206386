/*
 * Checks skin mode, in which the window shrinks to a borderless graph with a clock, by entering
 * and leaving it, using its pop-up menu and dragging it with simulated mouse events. Most tests
 * start from startInPie(), which sets the clock and selects the pie view. Expected sizes are
 * fractions of the 750 by 595 view panel and expected positions assume a 1366 by 768 screen, so a
 * different screen or normal layout changes the numbers. FormFixture can stop() a window and
 * start() another that finds the settings of the first, which is how restarts are tested.
 */
#include "form_fixture.h"

#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// The window shown in the pie view, its clock at 09:05:30.
TTidemarkForm& startInPie(FormFixture& f) {
    // Set before start(), so the window reads 09:05:30 from the beginning.
    f.clock.setTime(QTime(9, 5, 30));
    TTidemarkForm& form = f.start();
    form.show();
    // Only a warning, because QVERIFY leaves with a plain return and cannot be used in a function
    // that returns a reference.
    if (!QTest::qWaitForWindowExposed(&form))
        qWarning("window not exposed");
    form.selectView(1);
    return form;
}

// The name has to match exactly: findChild() gives null otherwise, and the callers use the result
// directly.
QToolButton* button(TTidemarkForm& form, const char* name) {
    return form.findChild<QToolButton*>(QLatin1String(name));
}

QAction* action(TTidemarkForm& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

// Object names of a menu's items in order, "-" for a separator.
QStringList itemNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator())
            names << QStringLiteral("-");
        else if (item->menu() != nullptr)
            names << item->menu()->objectName();
        else
            names << item->objectName();
    }
    return names;
}

// Converts the opacity from 0..1 to 0..255. Rounding is needed because 220 / 255 has no exact
// binary value and truncation could give 219.
int alphaOf(const QWidget& window) {
    return qRound(window.windowOpacity() * 255);
}

// Drags the window by the pie with the left button.
void dragBy(TTidemarkForm& form, QPoint delta) {
    // Only the move is expected to shift the window: from (100, 100) a delta of (30, 20) ends at
    // (130, 120), although the release repeats the offset after the window has moved.
    QWidget* pie = form.pieView;
    const QPoint from(60, 60);
    QTest::mousePress(pie, Qt::LeftButton, {}, from);
    QTest::mouseMove(pie, from + delta);
    QTest::mouseRelease(pie, Qt::LeftButton, {}, from + delta);
}

} // namespace

class TidemarkFormSkinTest : public QObject {
    Q_OBJECT
private slots:
    void offeredOnlyInTheGraphViews() {
        FormFixture f;
        // The window is never shown in this test, so the button is checked with isVisibleTo();
        // isVisible() would be false in every view.
        TTidemarkForm& form = f.start();
        QVERIFY(!form.ViewSkinMode->isEnabled());
        form.enterSkinMode(); // the list view: nothing happens
        QVERIFY(!form.skinMode);
        // Views 1 and 2 are the pie and the timeline. Views 0 and 3 do not offer the mode, and
        // calling enterSkinMode() directly from the list is ignored as well.
        form.selectView(2);
        QVERIFY(form.ViewSkinMode->isEnabled());
        QVERIFY(button(form, "EnterSkinModeButton")->isVisibleTo(&form));
        form.selectView(3);
        QVERIFY(!form.ViewSkinMode->isEnabled());
        QVERIFY(!button(form, "EnterSkinModeButton")->isVisibleTo(&form));
    }

    void popupMenuItemsInOrder() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        const QMenu* menu = form.SkinModePopupMenu;
        QCOMPARE(itemNames(menu),
                 QStringList({"SkinModeStayOnTop", "-", "SkinModeSizeMenu", "SkinModeTranspMenu",
                              "ViewOneHourGScale", "-", "AlarmSoundStop", "AlarmOption", "-",
                              "SkinModeExit", "-", "SkinModeFileExit"}));
        // The four reduced sizes come first and the original size stands apart after a separator;
        // the transparency menu sets level 0 apart in the same way.
        QCOMPARE(itemNames(menu->findChild<QMenu*>(QStringLiteral("SkinModeSizeMenu"))),
                 QStringList({"SkinModeSize_L", "SkinModeSize_M1", "SkinModeSize_M2",
                              "SkinModeSize_S", "-", "SkinModeSize_ORG"}));
        QCOMPARE(itemNames(menu->findChild<QMenu*>(QStringLiteral("SkinModeTranspMenu"))),
                 QStringList({"SkinModeTransp_1", "SkinModeTransp_2", "SkinModeTransp_3",
                              "SkinModeTransp_4", "SkinModeTransp_5", "-", "SkinModeTransp_0"}));
        QCOMPARE(action(form, "SkinModeFileExit")->text(),
                 QStringLiteral("アプリケーションを終了する(&X)"));
        QCOMPARE(action(form, "SkinModeTransp_0")->text(), QStringLiteral("０－透過無し(&0)"));
        // The defaults carry the check marks: M1, level 1, on top.
        QVERIFY(action(form, "SkinModeSize_M1")->isChecked());
        QVERIFY(action(form, "SkinModeTransp_1")->isChecked());
        QVERIFY(action(form, "SkinModeStayOnTop")->isChecked());
    }

    void entersFromThePieAsASmallBorderlessWindowWithAClock() {
        FormFixture f;
        TTidemarkForm& form = startInPie(f);
        // Taken before entering, because the window has to remember this place for the way back.
        const QPoint normalPos = form.pos();
        QTest::mouseClick(button(form, "EnterSkinModeButton"), Qt::LeftButton);

        QVERIFY(form.skinMode);
        QCOMPARE(form.normalPosition, normalPos);
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!form.menuBar()->isVisible());
        QVERIFY(!form.ControlPanel1->isVisible());
        QVERIFY(!form.SchTitlePanel->isVisible());
        QVERIFY(!form.WeekPanel->isVisible());
        // Transparency level 1, the default.
        QCOMPARE(alphaOf(form), 220);
        // M1 of the 750 × 595 view panel of a 1366 × 768 screen.
        QCOMPARE(form.size(), QSize(375, 297));
        QCOMPARE(form.SchListPanel->geometry(), QRect(0, 0, 375, 297));
        QVERIFY(form.pieView != nullptr);
        // Rebuilt for the small panel, centred in it.
        QVERIFY(qAbs(form.pieView->geometry().center().x() - 187) <= 1);
        QVERIFY(qAbs(form.pieView->geometry().center().y() - 148) <= 1);
        QCOMPARE(form.pieView->timeMarkSize(), 10);
        QCOMPARE(form.pieView->popupMenu(), form.SkinModePopupMenu);
        QVERIFY(!button(form, "EnterSkinModeButton")->isVisible());
        QVERIFY(button(form, "ExitSkinModeButton")->isVisible());
        // The 24-pixel button ends at 373 and 295, two pixels inside the right and bottom edges.
        QCOMPARE(button(form, "ExitSkinModeButton")->geometry(), QRect(349, 271, 24, 24));

        QLabel* clock = form.findChild<QLabel*>(QStringLiteral("SkinModeClockLabel"));
        QVERIFY(clock->isVisible());
        QCOMPARE(clock->text(), QStringLiteral("09:05:30"));
        // QRect's bottom() and right() name the last pixel inside, so one is added to get the
        // edge. The clock ends 4 pixels above the panel's bottom and 10 to the left of the exit
        // button at 349.
        QCOMPARE(clock->geometry().bottom() + 1, 297 - 4);
        QCOMPARE(clock->geometry().right() + 1, 349 - 10);
        // Moves the scripted clock and calls the tick by hand, so the test does not wait for real
        // time to pass.
        f.clock.advanceSeconds(1);
        form.clockTick();
        QCOMPARE(clock->text(), QStringLiteral("09:05:31"));
        f.clock.setTime(QTime(23, 59, 59));
        form.clockTick();
        QCOMPARE(clock->text(), QStringLiteral("23:59:59"));

        form.grab().save(QStringLiteral("/tmp/tidemark_skin_mode.png"));
    }

    void sizesTransparencyAndStayOnTopFromTheMenu() {
        FormFixture f;
        TTidemarkForm& form = startInPie(f);
        form.enterSkinMode();

        action(form, "SkinModeSize_S")->trigger();
        QCOMPARE(form.skinSize, 4);
        QCOMPARE(form.size(), QSize(224, 178));
        // The pie's time marks follow the size: 6 at S, 10 at M1 and 13 at the original size.
        QCOMPARE(form.pieView->timeMarkSize(), 6);
        QVERIFY(action(form, "SkinModeSize_S")->isChecked());
        // The sizes exclude one another, so choosing S has to take the check mark off M1.
        QVERIFY(!action(form, "SkinModeSize_M1")->isChecked());
        // At size S the clock sits at the left edge.
        QCOMPARE(form.SkinModeClockLabel->x(), 10);
        action(form, "SkinModeSize_ORG")->trigger();
        QCOMPARE(form.size(), QSize(750, 595));
        QCOMPARE(form.pieView->timeMarkSize(), 13);

        action(form, "SkinModeTransp_5")->trigger();
        QCOMPARE(alphaOf(form), 60);
        QVERIFY(action(form, "SkinModeTransp_5")->isChecked());
        action(form, "SkinModeTransp_0")->trigger();
        // Level 0 is full opacity, compared exactly because no scaled value is involved.
        QCOMPARE(form.windowOpacity(), 1.0);
        QVERIFY(!action(form, "SkinModeTransp_5")->isChecked());

        // The command toggles: this first trigger turns the flag off and the one further down
        // turns it on again.
        action(form, "SkinModeStayOnTop")->trigger();
        QVERIFY(!form.skinStayOnTop);
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!action(form, "SkinModeStayOnTop")->isChecked());
        QVERIFY(form.isVisible()); // changing the flag must not leave the window hidden
        action(form, "SkinModeStayOnTop")->trigger();
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(action(form, "SkinModeStayOnTop")->isChecked());
    }

    void timelineKeepsHalfItsWidthAtSizeS() {
        FormFixture f;
        TTidemarkForm& form = f.start();
        form.selectView(2);
        // Set directly before entering, which shows that enterSkinMode() uses the remembered size
        // and not always M1.
        form.skinSize = 4;
        form.enterSkinMode();
        QCOMPARE(form.size(), QSize(375, 178)); // width 0.5, height 0.3 of 750 × 595
        QVERIFY(form.timelineView != nullptr);
        QCOMPARE(form.timelineView->popupMenu(), form.SkinModePopupMenu);
    }

    void enterShowsTheGraphsMenu() {
        FormFixture f;
        TTidemarkForm& form = startInPie(f);
        // False means the key was not used, so outside the mode Enter stays free for other
        // purposes.
        QVERIFY(!form.FormKeyDown(Qt::Key_Return)); // not outside skin mode
        QVERIFY(!form.SkinModePopupMenu->isVisible());
        form.enterSkinMode();
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(form.SkinModePopupMenu->isVisible());
        // An open pop-up menu holds on to mouse and keyboard input, so it is closed before the
        // window goes away.
        form.SkinModePopupMenu->hide();
    }

    void dragsByTheGraphAndStaysOffScreenUntilTheNextSizeChange() {
        FormFixture f;
        TTidemarkForm& form = startInPie(f);
        form.enterSkinMode();
        // A known starting point, so the positions after each drag can be given as plain numbers.
        form.move(100, 100);

        dragBy(form, QPoint(30, 20));
        QCOMPARE(form.pos(), QPoint(130, 120));
        QCOMPARE(form.skinPosition, QPoint(130, 120));
        QVERIFY(!form.skinDragging);

        // The view panel around the graph drags too.
        QTest::mousePress(form.SchListPanel, Qt::LeftButton, {}, QPoint(2, 2));
        // From (2, 2) to (12, 7) is a move of 10 and 5, which takes the window from (130, 120) to
        // (140, 125).
        QTest::mouseMove(form.SchListPanel, QPoint(12, 7));
        QTest::mouseRelease(form.SchListPanel, Qt::LeftButton, {}, QPoint(12, 7));
        QCOMPARE(form.pos(), QPoint(140, 125));

        // A right button does not drag.
        QTest::mousePress(form.pieView, Qt::RightButton, {}, QPoint(60, 60));
        QVERIFY(!form.skinDragging);
        QTest::mouseRelease(form.pieView, Qt::RightButton, {}, QPoint(60, 60));

        // Partly past the right edge: kept there.
        dragBy(form, QPoint(1366 - 140 - 100, 0));
        QCOMPARE(form.pos(), QPoint(1266, 125));
        // The next size change pulls it back inside.
        action(form, "SkinModeSize_M2")->trigger();
        QCOMPARE(form.size(), QSize(300, 238));
        // At 300 pixels wide the left edge can be 1066 at most. The vertical position stays, since
        // 125 plus 238 is well inside 768.
        QCOMPARE(form.pos(), QPoint(1366 - 300, 125));
    }

    void leavingRestoresTheNormalWindowAndKeepsTheSize() {
        FormFixture f;
        TTidemarkForm& form = startInPie(f);
        // The normal layout is measured rather than written as constants, so the comparison after
        // leaving holds for whatever layout the window starts with.
        const QSize normalSize = form.size();
        const QPoint normalPos = form.pos();
        const QRect normalPanel = form.SchListPanel->geometry();
        const QSize normalPie = form.pieView->size();
        form.enterSkinMode();
        action(form, "SkinModeSize_S")->trigger();
        dragBy(form, QPoint(15, 25));
        // The place after the drag, needed twice: leaving must store it, and entering again must
        // return to it.
        const QPoint skinPos = form.pos();

        QTest::mouseClick(button(form, "ExitSkinModeButton"), Qt::LeftButton);
        QVERIFY(!form.skinMode);
        QCOMPARE(form.skinSize, 4);
        QCOMPARE(form.skinPosition, skinPos);
        QCOMPARE(form.size(), normalSize);
        QCOMPARE(form.pos(), normalPos);
        QCOMPARE(form.SchListPanel->geometry(), normalPanel);
        QCOMPARE(form.pieView->size(), normalPie);
        // The pie is back at its normal mark size and without a pop-up menu, so nothing of the
        // skin set-up stays on it.
        QCOMPARE(form.pieView->timeMarkSize(), 13);
        QVERIFY(form.pieView->popupMenu() == nullptr);
        QVERIFY(form.menuBar()->isVisible());
        QVERIFY(form.ControlPanel1->isVisible());
        QVERIFY(form.WeekPanel->isVisible());
        QVERIFY(!form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(form.windowOpacity(), 1.0);
        // Leaving has to undo each part of entering: the frame, the stay-on-top flag, the opacity,
        // the clock and the swapped buttons.
        QVERIFY(!form.SkinModeClockLabel->isVisible());
        QVERIFY(button(form, "EnterSkinModeButton")->isVisible());
        QVERIFY(!button(form, "ExitSkinModeButton")->isVisible());
        // Outside skin mode the graph no longer drags the window.
        dragBy(form, QPoint(40, 40));
        QCOMPARE(form.pos(), normalPos);

        // Back in: size S again, where it was left.
        form.ViewSkinMode->trigger();
        QVERIFY(form.skinMode);
        QCOMPARE(form.size(), QSize(224, 178));
        QCOMPARE(form.pos(), skinPos);
        action(form, "SkinModeExit")->trigger();
        QVERIFY(!form.skinMode);
    }

    void restartWithTheViewRememberedReturnsToSkinMode() {
        FormFixture f;
        {
            // The inner block limits these references to the windows they belong to, which end
            // with the stop() calls.
            TTidemarkForm& form = startInPie(f);
            // Without this setting the next start ignores the stored mode, as the end of the test
            // shows.
            form.setStartWithLastView(true);
            form.enterSkinMode();
            action(form, "SkinModeSize_S")->trigger();
            action(form, "SkinModeTransp_3")->trigger();
            action(form, "SkinModeStayOnTop")->trigger();
            dragBy(form, QPoint(200, 150));
            // Copied as a value, because `form` is not used once stop() has ended its window.
            const QPoint at = form.pos();
            f.stop();

            TTidemarkForm& again = f.start();
            QVERIFY(again.skinMode);
            QCOMPARE(again.viewType, 1);
            QCOMPARE(again.pos(), at);
            QCOMPARE(again.size(), QSize(224, 178));
            // Level 3 was chosen before the restart; for comparison, level 1 gives 220 and level 5
            // gives 60.
            QCOMPARE(alphaOf(again), 140);
            QVERIFY(!again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(action(again, "SkinModeSize_S")->isChecked());
            QVERIFY(action(again, "SkinModeTransp_3")->isChecked());
            QVERIFY(!action(again, "SkinModeStayOnTop")->isChecked());

            // Closed far past the screen's bottom-right corner: back inside at the next start.
            again.move(5000, 4000);
            f.stop();
        }
        TTidemarkForm& form = f.start();
        QVERIFY(form.skinMode);
        // Both directions are pulled in: 1366 less 224 is 1142, and 768 less 178 is 590, so the
        // bottom-right corners meet.
        QCOMPARE(form.pos(), QPoint(1366 - 224, 768 - 178));

        // Without "remember the view" the program starts normally.
        form.setStartWithLastView(false);
        // This window is still in skin mode when it closes, so only the setting can explain the
        // normal start in the list view.
        f.stop();
        TTidemarkForm& plain = f.start();
        QVERIFY(!plain.skinMode);
        QCOMPARE(plain.viewType, 0);
    }
};

QTEST_MAIN(TidemarkFormSkinTest)
#include "tidemark_form_skin_test.moc"
