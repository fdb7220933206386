// SPDX-License-Identifier: GPL-3.0-or-later
#include "pie_geometry.h"
#include "plan_fixture.h"
#include "popup_placement.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "color_value.h"
#include "fonts.h"

using namespace Qt::StringLiterals;

namespace {

// Colours carry red in the lowest byte and blue in the highest: 0x0000FF is red, and 0x00FFFF is
// red plus green, so yellow.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kLime = 0x00FF00;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kDarkRed = 0x000080;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// QColor::rgb() sets alpha to opaque, so the result compares directly with QImage::pixel().
QRgb rgbOf(quint32 color) {
    return toQColor(color).rgb();
}

// A point of the pie at a pie angle and a fraction of the radius.
QPoint piePoint(const PieGraph& pie, double angle, double part) {
    // Angle 0 points left and angles grow clockwise: 90 is up, 180 right, 270 down. With midnight
    // at 270 and 15 degrees an hour, 9:00 is 405, up and to the left. For centre 140, radius 100
    // and part 0.8, both coordinates are 140 - 80 × 0.707 = 83.43, cut to 83.
    const QPoint centre = pie.circleOrigin() + QPoint(pie.radius(), pie.radius());
    const double rho = pie.radius() * part;
    return QPoint(int(centre.x() - rho * std::cos(angle * kDegree)),
                  int(centre.y() - rho * std::sin(angle * kDegree)));
}

// Whether a colour close to `wanted` appears inside rect of the picture.
bool rectHasColour(const QImage& image, const QRect& rect, QColor wanted) {
    // QRect's bottom() and right() are the last pixels inside, hence <=. The rect has to lie
    // within the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up, which lets smoothed text edges count:
            // against white, a grey of 230 is 75 away and matches, a grey of 220 is 105 away and
            // doesn't.
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) <
                90)
                return true;
        }
    }
    return false;
}

// The main window's host: a panel with the program's font.
std::unique_ptr<QWidget> makePanel(QSize size) {
    // The tests create their graphs with new and this panel as parent, so the panel deletes them;
    // child widgets also inherit its font.
    auto panel = std::make_unique<QWidget>();
    panel->resize(size);
    panel->setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    return panel;
}

// Radius comes first, because width() and height() follow from it and the centring below uses
// them. A 600 × 600 panel gives radius 270; with the default margin of 30 the graph is 620 wide
// and starts at -10.
void layOutPie(SchedulePie& pie, QWidget& panel, bool oneHourScale) {
    const int m = std::min(panel.width(), panel.height());
    pie.setRadius(m / 2 - 30);
    pie.setTop((panel.height() - pie.height()) / 2);
    pie.setLeft((panel.width() - pie.width()) / 2);
    pie.maxLabelMoves = 7;
    // Eight ticks are 45 degrees, or three hours, apart, and every second one is a major tick.
    pie.tickCount = 8;
    pie.tickStartAngle = 90;
    pie.majorTickEvery = 2;
    pie.majorTickWidth = 0;
    pie.setShowTicks(true);
    pie.setHourLabelStep(oneHourScale ? 1 : 3);
    pie.setTimeMarkSize(13);
    pie.setTimeMarkGap(5);
    pie.setTimeMarkOn(true);
}

// Fits the timeline to the panel: 750 × 704 gives a widget of 718 × 664 and an axis 644 long. The
// bar width is what remains beside the axis, so it has to follow any change to the axis width or
// gap.
void layOutTimeline(ScheduleTimeline& timeline, QWidget& panel, bool oneHourScale) {
    timeline.move(2, 10);
    timeline.setWidth(panel.width() - 32);
    timeline.setHeight(panel.height() - 40);
    timeline.axis.length = panel.height() - 60;
    timeline.axis.barWidth = panel.width() - 35 - timeline.axis.width - timeline.axis.barGap - 42;
    timeline.labelIndent = 30;
    timeline.tickCount = 8;
    timeline.majorTickEvery = 2;
    timeline.majorTickWidth = 0;
    timeline.setShowTicks(true);
    timeline.setHourLabelStep(oneHourScale ? 1 : 3);
    timeline.setTimeMarkSize(13);
    // A negative gap of the mark's own size pulls the mark back, so that its right edge ends at
    // the axis origin plus barGap plus axis width.
    timeline.setTimeMarkGap(-13);
    timeline.setTimeMarkOn(true);
}

// The areas a graph repaints on its shown window for what `action` does.
QRegion repaintedBy(QWidget& graph, const std::function<void()>& action) {
    // Collects the union of the regions of all paint events. The filter returns false, so the
    // graph still receives each event and really paints.
    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    };
    // A widget's update is a request posted to its window: handling what is posted paints.
    const auto catchUp = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Paints already pending are handled before the filter goes in, or they would count as the
    // action's work.
    catchUp();
    Recorder recorder;
    graph.installEventFilter(&recorder);
    action();
    catchUp();
    graph.removeEventFilter(&recorder);
    return recorder.painted;
}

// Thirteen frames that follow each other without a gap from 0:00 to 24:00, in time order. Only the
// fifth, at 9:00, has a memo.
DayPlan realisticDay() {
    return makePlan({
        {0, 0, 6, 30, QString::fromUtf16(u"就寝"), 0xC0C0C0},
        {6, 30, 0, 30, QString::fromUtf16(u"起床"), kWhite},
        {7, 0, 0, 30, QString::fromUtf16(u"朝食"), kLime},
        {7, 30, 1, 30, QString::fromUtf16(u"自由"), kWhite},
        {9, 0, 3, 0, QString::fromUtf16(u"仕事"), kBlue, QString::fromUtf16(u"企画書の見直し")},
        {12, 0, 1, 0, QString::fromUtf16(u"昼食"), kLime},
        {13, 0, 4, 30, QString::fromUtf16(u"仕事"), kBlue},
        {17, 30, 0, 30, QString::fromUtf16(u"休憩"), 0xFFFF00},
        {18, 0, 1, 0, QString::fromUtf16(u"散歩"), 0xC0DCC0},
        {19, 0, 1, 0, QString::fromUtf16(u"夕食"), kLime},
        {20, 0, 1, 30, QString::fromUtf16(u"勉強"), 0x008000},
        {21, 30, 0, 30, QString::fromUtf16(u"運動"), 0xFF00FF},
        {22, 0, 2, 0, QString::fromUtf16(u"自由"), kWhite},
    });
}

} // namespace

// Every test builds its own graph and plan, so none depends on what another left behind. Colours
// and positions are read from picture() or grab(), which need no visible window; tests of
// repaints, hovering and mouse input show the panel first and wait until it is exposed.
class GraphsTest : public QObject {
    Q_OBJECT
private slots:
    void pieDefaultsAndSizeRule();
    void pieSectorsPaintTheirFrameColours();
    void pieWholeDayAndZeroLengthFrames();
    void pieSkipsUnusedSlotsButDrawsLaterFrames();
    void pieLabelTextColours_data();
    void pieLabelTextColours();
    void pieHourLabels();
    void pieTimeMarkMovesWithoutRepaintingTheGraph();
    void pieHoverShowsAndHidesThePopup();
    void timelineBarsAndNames();
    void timelineHourLabelsAndMark();
    void timelineHoverShowsThePopup();
    void windowPaintsThePrintedPicture_data();
    void windowPaintsThePrintedPicture();
    void ownerMouseHandlersAndPopupMenu();
    void popupShowsAFrameAndEmptiesForNone();
    void screenshotsOfARealisticDay();
};

void GraphsTest::pieDefaultsAndSizeRule() {
    SchedulePie pie;
    // The side is twice the radius, label margin and 10 more: 2 × (100 + 30 + 10) = 280. Radius
    // 245 gives 2 × 285 = 570, and without the margin 2 × 255 = 510.
    QCOMPARE(pie.size(), QSize(280, 280));
    QCOMPARE(pie.circleOrigin(), QPoint(40, 40));
    QCOMPARE(pie.picture().size(), QSize(280, 280));
    pie.setRadius(245);
    QCOMPARE(pie.size(), QSize(570, 570));
    pie.setLabelMargin(0);
    QCOMPARE(pie.size(), QSize(510, 510));
    // Changing the size must not count as drawing.
    QVERIFY(!pie.isDrawn());
    pie.draw(); // no plan: nothing
    QVERIFY(!pie.isDrawn());
}

void GraphsTest::pieSectorsPaintTheirFrameColours() {
    const DayPlan plan = makePlan({{6, 0, 6, 0, u"A"_s, kRed},
                                   {12, 0, 6, 0, u"B"_s, kBlue},
                                   {18, 0, 5, 0, u"C"_s, kLime},
                                   {23, 0, 2, 0, u"D"_s, kYellow}});
    SchedulePie pie;
    pie.setSchedule(&plan);
    pie.draw();
    QVERIFY(pie.isDrawn());
    const QImage& image = pie.picture();
    // Points at 0.8 radius on each sector's middle ray, clear of the names at half radius.
    QCOMPARE(image.pixel(piePoint(pie, 405, 0.8)), rgbOf(kRed));
    // The middle of 12:00 to 18:00 is 15:00, so 270 + 15 × 15 = 495. In the same way 9:00 gives
    // 405 and 20:30 gives 577.5.
    QCOMPARE(image.pixel(piePoint(pie, 495, 0.8)), rgbOf(kBlue));
    QCOMPARE(image.pixel(piePoint(pie, 577, 0.8)), rgbOf(kLime));
    // 23:00 + 2:00 covers the bottom of the dial, midnight on both sides.
    QCOMPARE(image.pixel(piePoint(pie, 630, 0.8)), rgbOf(kYellow));
    // The sector runs from 615 to 645. Ray 620 is 23:20 and ray 640 is 0:40, one on each side of
    // midnight at 630.
    QCOMPARE(image.pixel(piePoint(pie, 620, 0.8)), rgbOf(kYellow));
    QCOMPARE(image.pixel(piePoint(pie, 640, 0.8)), rgbOf(kYellow));
    // 1:00 - 6:00 is not planned: white.
    QCOMPARE(image.pixel(piePoint(pie, 320, 0.8)), qRgb(255, 255, 255));
    // One name per frame: the frame over midnight isn't split into two labels.
    QCOMPARE(pie.itemLabels().size(), std::size_t(4));
}

void GraphsTest::pieWholeDayAndZeroLengthFrames() {
    const DayPlan plan = makePlan({{0, 0, 24, 0, u"Day"_s, kLime}, {9, 0, 0, 0, u"Call"_s, kRed}});
    SchedulePie pie;
    pie.setSchedule(&plan);
    pie.draw();
    const QImage& image = pie.picture();
    // Twelve rays two hours apart go round the whole dial. None of them is 9:00 (405), so that ray
    // gets its own check below.
    for (double angle = 270; angle < 630; angle += 30)
        QCOMPARE(image.pixel(piePoint(pie, angle, 0.9)), rgbOf(kLime));
    // The zero-length frame paints no sector but still gets its name at half radius on its ray.
    QCOMPARE(image.pixel(piePoint(pie, pie_geometry::pieAngle(9, 0), 0.9)), rgbOf(kLime));
    QCOMPARE(pie.itemLabels().size(), std::size_t(2));
    // Labels follow slot order, so index 1 is the Call frame.
    const QRect call = pie.itemLabels()[1].rect;
    QVERIFY(call.contains(piePoint(pie, pie_geometry::pieAngle(9, 0), 0.5)));
}

void GraphsTest::pieSkipsUnusedSlotsButDrawsLaterFrames() {
    DayPlan plan = makePlan({{0, 0, 8, 0, u"Sleep"_s, kWhite},
                             {8, 0, 4, 0, u"Gone"_s, kRed},
                             {12, 0, 6, 0, u"Work"_s, kBlue}});
    plan.item(1)->setName(QString()); // emptied name: an unused slot between used ones
    SchedulePie pie;
    pie.setSchedule(&plan);
    pie.draw();
    QCOMPARE(pie.itemLabels().size(), std::size_t(2));
    QCOMPARE(pie.itemLabels()[1].text, QStringLiteral("Work"));
    // Labels are numbered without gaps while slots keep their positions, so an index has to go
    // through slotOfLabel() before it is used on the plan: label 1 is slot 2.
    QCOMPARE(pie.slotOfLabel(1), 2);
    QCOMPARE(pie.picture().pixel(piePoint(pie, 405, 0.8)), qRgb(255, 255, 255));
    QCOMPARE(pie.picture().pixel(piePoint(pie, 495, 0.8)), rgbOf(kBlue));
}

void GraphsTest::pieLabelTextColours_data() {
    QTest::addColumn<quint32>("frameColour");
    QTest::addColumn<QColor>("textColour");
    QTest::newRow("pure blue") << kBlue << QColor(Qt::white);
    QTest::newRow("yellow") << kYellow << QColor(Qt::black);
    QTest::newRow("dark red") << kDarkRed << QColor(Qt::white);
    QTest::newRow("white") << kWhite << QColor(Qt::black);
}

void GraphsTest::pieLabelTextColours() {
    QFETCH(quint32, frameColour);
    QFETCH(QColor, textColour);
    // A frame over the whole day puts a single colour behind the name, so text and frame colour
    // are the only two to tell apart.
    const DayPlan plan = makePlan({{0, 0, 24, 0, u"WWWW"_s, frameColour}});
    SchedulePie pie;
    pie.setSchedule(&plan);
    pie.draw();
    const QRect label = pie.itemLabels().at(0).rect;
    QVERIFY(rectHasColour(pie.picture(), label, textColour));
    // And nothing of the other colour: the whole name is in the chosen one.
    const QColor other = textColour == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    // On a white frame the other colour is the background itself and would always be found, so
    // that row skips the check. Dark red (128, 0, 0) is 128 away from black, beyond the tolerance
    // of 90, so its background doesn't count as black.
    if (toQColor(frameColour) != other)
        QVERIFY(!rectHasColour(pie.picture(), label, other));
}

void GraphsTest::pieHourLabels() {
    auto panel = makePanel(QSize(600, 600));
    const DayPlan plan = makePlan({{0, 0, 24, 0, u"Day"_s, kWhite}});
    auto* pie = new SchedulePie(panel.get());
    layOutPie(*pie, *panel, false);
    pie->setSchedule(&plan);
    pie->draw();
    QCOMPARE(pie->labelMargin(), 30);
    // 24 / 3 = 8 numbers, clockwise from midnight at the bottom, so index i is hour 3 × i.
    QCOMPARE(pie->hourLabels().size(), std::size_t(8));
    const QPoint centre = pie->circleOrigin() + QPoint(pie->radius(), pie->radius());
    const auto& labels = pie->hourLabels();
    QVERIFY(labels[0].top() > centre.y() + pie->radius());    // 00 below
    QVERIFY(labels[2].right() < centre.x() - pie->radius());  // 06 left
    QVERIFY(labels[4].bottom() < centre.y() - pie->radius()); // 12 above
    QVERIFY(labels[6].left() > centre.x() + pie->radius());   // 18 right
    // The one-hour scale relabels at once with 24 numbers.
    pie->setHourLabelStep(1);
    QVERIFY(pie->isDrawn());
    // On the dial 0 and 24 share a ray, so there is one number fewer than on the timeline.
    QCOMPARE(pie->hourLabels().size(), std::size_t(24));
    // Without hour labels the margin goes and the graph shrinks.
    pie->setHourLabelStep(0);
    // The margin exists for the numbers only, so step 0 takes it back to zero.
    QCOMPARE(pie->labelMargin(), 0);
    QVERIFY(pie->hourLabels().empty());
}

void GraphsTest::pieTimeMarkMovesWithoutRepaintingTheGraph() {
    auto panel = makePanel(QSize(600, 600));
    const DayPlan plan = makePlan({{0, 0, 24, 0, u"Day"_s, kWhite}});
    auto* pie = new SchedulePie(panel.get());
    layOutPie(*pie, *panel, false);
    // Until the graph is drawn, a time given to placeTimeMark() leaves no mark, so callers place
    // it after draw().
    pie->placeTimeMark(ScheduleTime(12, 0, 0)); // not drawn yet: no mark
    QVERIFY(!pie->timeMarkRect());
    pie->setSchedule(&plan);
    pie->draw();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // A tick repaints the dot's old and new squares and nothing else of the graph.
    const QRegion first = repaintedBy(*pie, [&] { pie->placeTimeMark(ScheduleTime(12, 0, 30)); });
    // A copy, not a reference: the old square is needed after the mark has moved.
    const QRect mark = *pie->timeMarkRect();
    // There was no earlier dot to erase, so only the new square is painted.
    QCOMPARE(first, QRegion(mark));
    QCOMPARE(mark.size(), QSize(13, 13));
    const QPoint centre = pie->circleOrigin() + QPoint(pie->radius(), pie->radius());
    // The middle pixel of a 13-pixel square is 6 from its corner.
    const QPoint dot = mark.topLeft() + QPoint(13 / 2, 13 / 2);
    QVERIFY(std::abs(dot.x() - centre.x()) <= 1);
    // At noon the dot stands straight above the centre, 5 pixels outside the circle; one pixel is
    // allowed for rounding.
    QVERIFY(std::abs(centre.y() - dot.y() - (pie->radius() + 5)) <= 1);
    QCOMPARE(pie->grab().toImage().pixelColor(dot), QColor(255, 0, 255));
    const QRegion moved = repaintedBy(*pie, [&] { pie->placeTimeMark(ScheduleTime(0, 0, 0)); });
    // The square that was left has to be repainted too, or the old dot would stay on screen.
    QCOMPARE(moved, QRegion(mark) + QRegion(*pie->timeMarkRect()));
    QVERIFY(std::abs(pie->timeMarkRect()->center().y() - centre.y() - (pie->radius() + 5)) <= 1);
    // Within the minute the dot stays: nothing is repainted.
    QVERIFY(repaintedBy(*pie, [&] { pie->placeTimeMark(ScheduleTime(0, 0, 59)); }).isEmpty());
    // A new size keeps the dot's centre.
    const QPoint before = pie->timeMarkRect()->topLeft();
    pie->setTimeMarkSize(7);
    // The corner moves by half the difference in size, (13 - 7) / 2 = 3, which keeps the centre in
    // place.
    QCOMPARE(pie->timeMarkRect()->topLeft(), before + QPoint(3, 3));
    pie->setTimeMarkOn(false);
    QVERIFY(!pie->timeMarkRect());
    // While the mark is off, a new time must not bring it back.
    pie->placeTimeMark(ScheduleTime(3, 0, 0));
    QVERIFY(!pie->timeMarkRect());
}

void GraphsTest::pieHoverShowsAndHidesThePopup() {
    auto panel = makePanel(QSize(700, 700));
    const DayPlan plan = makePlan(
        {{7, 0, 16, 0, QString::fromUtf16(u"仕事"), kBlue},
         {23, 0, 2, 0, QString::fromUtf16(u"睡眠"), 0xC0C0C0, QString::fromUtf16(u"早めに寝る")}});
    auto* pie = new SchedulePie(panel.get());
    layOutPie(*pie, *panel, false);
    int hidden = 0;
    pie->setOnPopupHidden([&hidden] { ++hidden; });
    pie->setSchedule(&plan);
    pie->draw();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    // Label 1 is the frame from 23:00 over midnight, whose end has to read 01:00, not 25:00.
    const QRect label = pie->itemLabels().at(1).rect;
    QTest::mouseMove(pie, label.center());
    // The pop-up object must exist as soon as the move is handled; becoming visible may take a
    // moment, which is why that check retries.
    FramePopup* popup = pie->framePopup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->parentWidget(), panel.get());
    QCOMPARE(popup->valueText(0), QString::fromUtf16(u"睡眠"));
    QCOMPARE(popup->valueText(1), QString::fromUtf16(u"23:00 ～ 01:00"));
    QCOMPARE(popup->valueText(2), QString::fromUtf16(u"早めに寝る"));
    // The pop-up is a child of the panel, not of the pie, so the label's position is first shifted
    // from pie to panel coordinates.
    const QPoint labelInPanel = pie->pos() + label.topLeft();
    // The place comes from the same popupTopLeft() rule, applied to the pie's area in the panel
    // and the pop-up's actual size.
    QCOMPARE(popup->pos(),
             popupTopLeft(labelInPanel, popup->size(), QRect(pie->pos(), pie->size())));

    // Off the names onto empty canvas: hidden, and the owner is told.
    QTest::mouseMove(pie, QPoint(5, 5));
    QTRY_VERIFY(!popup->isVisible());
    // Exactly once for one hide: a repeated call would show up here.
    QCOMPARE(hidden, 1);

    // Pop-ups off: hovering shows nothing.
    pie->setPopupEnabled(false);
    // Switching pop-ups off makes framePopup() null, so the pointer taken earlier isn't used any
    // more.
    QVERIFY(!pie->framePopup());
    QTest::mouseMove(pie, label.center());
    QVERIFY(!pie->framePopup());
}

void GraphsTest::timelineBarsAndNames() {
    auto panel = makePanel(QSize(750, 704));
    // Night wraps round to 2:00. The two short frames are neighbours of five minutes each, about
    // two pixels apart on this axis, so their names would collide.
    const DayPlan plan = makePlan({{22, 0, 4, 0, u"Night"_s, kBlue},
                                   {8, 0, 13, 0, u"Day"_s, kLime},
                                   {10, 0, 0, 5, u"Short1"_s, kRed},
                                   {10, 5, 0, 5, u"Short2"_s, kRed}});
    auto* timeline = new ScheduleTimeline(panel.get());
    layOutTimeline(*timeline, *panel, false);
    timeline->setSchedule(&plan);
    timeline->draw();
    const QImage& image = timeline->picture();
    const auto& axis = timeline->axis;
    // A column three pixels into the bars, shared by all the colour checks below.
    const int x = timeline_geometry::barsLeft(axis) + 3;
    // Turns hours into a pixel row: the axis is 704 - 60 = 644 long, so 12 hours lie 322 below its
    // origin.
    auto yAt = [&](double hours) { return int(axis.origin.y() + hours / 24 * axis.length); };
    // 22:00 + 4:00 is two bars: 22:00 to the bottom and the top to 2:00.
    QCOMPARE(image.pixel(x, yAt(23)), rgbOf(kBlue));
    QCOMPARE(image.pixel(x, yAt(1)), rgbOf(kBlue));
    // 5:00 lies in the unplanned stretch between Night's end at 2:00 and Day's start at 8:00; 20.9
    // is just before Day's end at 21:00.
    QCOMPARE(image.pixel(x, yAt(5)), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(x, yAt(20.9)), rgbOf(kLime));
    // The axis bar is grey.
    QCOMPARE(image.pixel(axis.origin.x() + 10, yAt(4.5)), qRgb(128, 128, 128));
    // Night's name is centred on its lower part.
    const QRect night = timeline->itemLabels()[0].rect;
    QVERIFY(std::abs(night.center().y() - yAt(23)) <= 1);
    // The second short name moves right of the first by labelShift + 10.
    const QRect first = timeline->itemLabels()[2].rect;
    const QRect second = timeline->itemLabels()[3].rect;
    QCOMPARE(second.x(), first.x() + first.width() + timeline->labelShift + 10);
    // The name moves sideways only and stays centred on its frame's middle, 10:07.5, which is
    // 607.5 of 1440 minutes or about 271.7 pixels down the axis.
    QCOMPARE(second.y(),
             int((10 * 60 + 7.5) / 1440 * axis.length + axis.origin.y() - second.height() / 2));
    // Names inside the wide bars follow the colour rule: white on blue.
    QVERIFY(rectHasColour(image, night, Qt::white));

    // A frame ending exactly at 24:00 reaches the axis' end.
    const DayPlan evening = makePlan({{20, 0, 4, 0, u"Evening"_s, kRed}});
    // No draw() follows here: on a graph already drawn, setSchedule() has to renew the picture
    // itself.
    timeline->setSchedule(&evening);
    QCOMPARE(timeline->picture().pixel(x, axis.origin.y() + axis.length - 2), rgbOf(kRed));
    // One pixel past the end must still be white, so the bar neither stops short nor runs over.
    QCOMPARE(timeline->picture().pixel(x, axis.origin.y() + axis.length + 1), qRgb(255, 255, 255));
}

void GraphsTest::timelineHourLabelsAndMark() {
    auto panel = makePanel(QSize(750, 704));
    const DayPlan plan = makePlan({{0, 0, 24, 0, u"Day"_s, kWhite}});
    auto* timeline = new ScheduleTimeline(panel.get());
    layOutTimeline(*timeline, *panel, true);
    timeline->setSchedule(&plan);
    timeline->draw();
    // A line has two ends, so 0 and 24 both get a number: 24 + 1 = 25, and 24 / 3 + 1 = 9 with a
    // step of three.
    QCOMPARE(timeline->hourLabels().size(), std::size_t(25));
    timeline->setHourLabelStep(3);
    QCOMPARE(timeline->hourLabels().size(), std::size_t(9));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    const QRegion painted =
        repaintedBy(*timeline, [&] { timeline->placeTimeMark(ScheduleTime(12, 0, 0)); });
    const QRect mark = *timeline->timeMarkRect();
    QCOMPARE(painted, QRegion(mark));
    const auto& axis = timeline->axis;
    // This is where the gap of -13 from layOutTimeline() shows: the mark is drawn back by its full
    // width.
    QCOMPARE(mark.x(), axis.origin.x() + axis.barGap + axis.width - 13);
    // Noon is half the axis; subtracting 6, half of 13 rounded down, centres the square on that
    // row.
    QCOMPARE(mark.y(), int(axis.origin.y() + axis.length * 0.5 - 6));
}

void GraphsTest::timelineHoverShowsThePopup() {
    auto panel = makePanel(QSize(750, 704));
    const DayPlan plan =
        makePlan({{9, 0, 3, 0, QString::fromUtf16(u"仕事"), kBlue, QString::fromUtf16(u"会議")}});
    auto* timeline = new ScheduleTimeline(panel.get());
    layOutTimeline(*timeline, *panel, false);
    timeline->setSchedule(&plan);
    timeline->draw();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    const QRect label = timeline->itemLabels().at(0).rect;
    QTest::mouseMove(timeline, label.center());
    QTRY_VERIFY(timeline->framePopup() && timeline->framePopup()->isVisible());
    QCOMPARE(timeline->framePopup()->valueText(1), QString::fromUtf16(u"09:00 ～ 12:00"));
    QCOMPARE(timeline->framePopup()->pos(),
             popupTopLeft(timeline->pos() + label.topLeft(), timeline->framePopup()->size(),
                          QRect(timeline->pos(), timeline->size())));
    // Leaving the graph hides it.
    QTest::mouseMove(panel.get(), QPoint(745, 700));
    QTRY_VERIFY(!timeline->framePopup()->isVisible());
}

void GraphsTest::windowPaintsThePrintedPicture_data() {
    QTest::addColumn<bool>("pie");
    QTest::newRow("pie") << true;
    QTest::newRow("timeline") << false;
}

// What the window shows, painted whole or a small square at a time, is the printed picture.
void GraphsTest::windowPaintsThePrintedPicture() {
    QFETCH(bool, pie);
    auto panel = makePanel(QSize(750, 704));
    const DayPlan plan = realisticDay();
    GraphCanvas* graph = nullptr;
    std::vector<QRect> hourLabels;
    // Generic, because the two layout functions take different concrete types. What the shared
    // checks need is saved as a base pointer and a copy of the hour labels.
    const auto show = [&](auto* view, auto layOut) {
        layOut(*view, *panel, true);
        // The layouts switch the time mark on; it goes off here so that the window is compared
        // with the graph alone.
        view->setTimeMarkOn(false);
        // Sets the plan and draws in one call, so the picture can be read straight after.
        view->showSchedule(&plan);
        hourLabels = view->hourLabels();
        graph = view;
    };
    if (pie)
        show(new SchedulePie(panel.get()), layOutPie);
    else
        show(new ScheduleTimeline(panel.get()), layOutTimeline);
    const QImage picture = graph->picture();
    // QImage's comparison also takes the format into account, so the grabbed image is converted
    // first.
    QCOMPARE(graph->grab().toImage().convertToFormat(picture.format()), picture);

    // Squares over the corners of every name and hour number, where a partial repaint
    // could leave a name's edge out, and round the pie's rim and centre, where it could
    // leave out a slice.
    std::vector<QPoint> corners;
    std::vector<QRect> texts = hourLabels;
    for (const auto& label : graph->itemLabels())
        texts.push_back(label.rect);
    for (const QRect& text : texts) {
        corners.push_back(text.topLeft());
        // bottomRight() is the last pixel inside the rect; one further is its true corner.
        corners.push_back(text.bottomRight() + QPoint(1, 1));
    }
    if (pie) {
        const auto& view = static_cast<const SchedulePie&>(*graph);
        // 3.75 degrees is a quarter of an hour, and 96 steps close the circle. The factor cycles
        // through 1.00, 1.03 and 1.06, so the points lie on the rim and just outside it.
        for (int step = 0; step <= 96; ++step)
            corners.push_back(piePoint(view, 270 + step * 3.75, 1.0 + (step % 3) * 0.03));
        // At fraction 0 the angle doesn't matter: this is the centre, where the slices meet.
        corners.push_back(piePoint(view, 0, 0));
    }
    // QImage copies its pixels on the first write, so the reference picture stays unchanged.
    QImage patched = picture;
    for (const QPoint corner : corners) {
        // Three pixels to each side, so the square straddles the corner.
        const QRect square(corner - QPoint(3, 3), QSize(6, 6));
        // A pixel that render() leaves out keeps the magenta. The painter is a temporary that ends
        // with this statement, because render() then opens its own painter on the same image.
        QPainter(&patched).fillRect(square, Qt::magenta);
        // The region limits painting to the square, and the matching offset puts it back where it
        // came from.
        graph->render(&patched, square.topLeft(), QRegion(square));
    }
    // Compared once after all squares, so damage done by any of them, also outside its own square,
    // is found.
    QCOMPARE(patched, picture);
}

void GraphsTest::ownerMouseHandlersAndPopupMenu() {
    auto panel = makePanel(QSize(400, 400));
    const DayPlan plan = makePlan({{9, 0, 3, 0, u"Work"_s, kBlue}});
    auto* pie = new SchedulePie(panel.get());
    pie->setSchedule(&plan);
    pie->draw();
    QStringList calls;
    // The button is written as its number, and Qt::LeftButton is 1, hence "down 1" below.
    pie->setOnMouseDown(
        [&calls](QMouseEvent* e) { calls << QStringLiteral("down %1").arg(e->button()); });
    pie->setOnMouseUp([&calls](QMouseEvent*) { calls << QStringLiteral("up"); });
    pie->setOnMouseMoveForward([&calls](QMouseEvent*) { calls << QStringLiteral("move"); });
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Press, move and release must each reach the owner once and in this order.
    QTest::mousePress(pie, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(pie, QPoint(30, 30));
    QTest::mouseRelease(pie, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(calls,
             (QStringList{QStringLiteral("down 1"), QStringLiteral("move"), QStringLiteral("up")}));

    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    pie->setPopupMenu(&menu);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            pie->mapToGlobal(QPoint(20, 20)));
    // sendEvent() returns only when the handler has finished, so the pie has to open the menu
    // without blocking; otherwise the check below would not be reached.
    QApplication::sendEvent(pie, &event);
    QTRY_VERIFY(menu.isVisible());
    menu.close();
}

void GraphsTest::popupShowsAFrameAndEmptiesForNone() {
    FramePopup popup;
    QCOMPARE(popup.width(), 350);
    const DayPlan plan =
        makePlan({{8, 0, 1, 30, u"Work"_s, kBlue,
                   QString(200, QLatin1Char('x')).replace(9, 1, QLatin1Char(' '))}});
    popup.showFrame(plan.item(0));
    QCOMPARE(popup.valueText(1), QString::fromUtf16(u"08:00 ～ 09:30"));
    const int oneLine = popup.height();
    // Strictly greater: three rows of one line each still need the spacing around them.
    QVERIFY(oneLine > 3 * popup.lineHeight());
    // A copy, since the plan is const and its own frame must keep its memo.
    ScheduleFrame longMemo = *plan.item(0);
    QString memo;
    for (int i = 0; i < 40; ++i)
        memo += QStringLiteral("word ");
    longMemo.setMemo(memo);
    popup.showFrame(&longMemo);
    QVERIFY(popup.height() > oneLine); // the memo row grows with its lines
    // Null is a valid argument: it empties the rows and makes the pop-up forget its frame.
    popup.showFrame(nullptr);
    QVERIFY(popup.valueText(0).isEmpty());
    QVERIFY(popup.valueText(1).isEmpty());
    QVERIFY(!popup.frame());
}

// Renders both graphs of a realistic day to PNG files for a person to look at, when
// TIDEMARK_SCREENSHOT_DIR names a folder.
void GraphsTest::screenshotsOfARealisticDay() {
    // An unset variable reads as an empty string, so an ordinary run reports this test as skipped
    // and writes nothing.
    const QString folder = qEnvironmentVariable("TIDEMARK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set TIDEMARK_SCREENSHOT_DIR to write the screenshots");
    const DayPlan plan = realisticDay();
    {
        auto panel = makePanel(QSize(750, 704));
        auto* pie = new SchedulePie(panel.get());
        layOutPie(*pie, *panel, false);
        pie->setSchedule(&plan);
        pie->draw();
        // After draw(), as an earlier time would leave no mark.
        pie->placeTimeMark(ScheduleTime(10, 25, 0));
        // grab() renders the panel without showing it, so the first two pictures need no window.
        // save() returns false when the file can't be written, for example because the folder
        // doesn't exist, and that fails the test.
        QVERIFY(panel->grab().save(folder + QStringLiteral("/pie.png")));
        pie->setHourLabelStep(1);
        QVERIFY(panel->grab().save(folder + QStringLiteral("/pie_hourly.png")));
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // Label 4 is the 9:00 frame, the one with a memo, so the picture shows all three rows
        // filled. Hovering needs the exposed window.
        QTest::mouseMove(pie, pie->itemLabels().at(4).rect.center());
        QTRY_VERIFY(pie->framePopup() && pie->framePopup()->isVisible());
        QVERIFY(panel->grab().save(folder + QStringLiteral("/pie_popup.png")));
    }
    {
        auto panel = makePanel(QSize(750, 704));
        auto* timeline = new ScheduleTimeline(panel.get());
        layOutTimeline(*timeline, *panel, false);
        timeline->setSchedule(&plan);
        timeline->draw();
        timeline->placeTimeMark(ScheduleTime(10, 25, 0));
        // No hovering in this part, so the timeline's panel is never shown.
        QVERIFY(panel->grab().save(folder + QStringLiteral("/timeline.png")));
    }
}

// Builds main() around the application object and runs the slots in the order the class declares
// them.
QTEST_MAIN(GraphsTest)
#include "graphs_widget_test.moc"
