// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_graph_view.h"

#include "count_bar_graph.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"

#include <QEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// Shows one graph of a plan at a time and switches between three kinds by button. Switching
// deletes the other graphs and creates the chosen one if needed, then lays it out from the current
// size and draws it. The three graph pointers are the only record of which kind is shown, so a
// deleted graph's pointer must be null. The plan is only pointed to, and edits made in place show
// up after refresh().
constexpr int buttonTop = 4;
constexpr int buttonHeight = 25;
constexpr int buttonWidth = 35;
constexpr int buttonStep = 45;

QToolButton* addButton(QWidget* parent, const char* name, const QString& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setAutoRaise(true);
    return button;
}

} // namespace

SideGraphView::SideGraphView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("sideGraphView"));
    pieSelectButton = addButton(this, "pieSelectButton", QStringLiteral("◔"));
    timelineSelectButton = addButton(this, "timelineSelectButton", QStringLiteral("▥"));
    countSelectButton = addButton(this, "countSelectButton", QStringLiteral("Σ"));
    retranslate();
    connect(pieSelectButton, &QToolButton::clicked, this, &SideGraphView::showPie);
    connect(timelineSelectButton, &QToolButton::clicked, this, &SideGraphView::showTimeline);
    connect(countSelectButton, &QToolButton::clicked, this, &SideGraphView::showCount);
    resize(272, 223);
    // Called directly because Qt holds back the resize event of a widget that is not yet visible.
    layoutButtons();
}

void SideGraphView::retranslate() {
    pieSelectButton->setToolTip(tr("Pie Graph"));
    timelineSelectButton->setToolTip(tr("Timeline(Vertical) Graph"));
    countSelectButton->setToolTip(tr("Count"));
}

void SideGraphView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

SideGraphView::GraphKind SideGraphView::kind() const {
    // Pie is also the answer while no graph exists.
    return m_timeline ? Timeline : m_count ? Count : Pie;
}

int SideGraphView::graphTop() const {
    return pieSelectButton->y() + pieSelectButton->height();
}

void SideGraphView::layoutButtons() {
    // The row is 125 px wide: two steps of 45 plus one button of 35. At a width of 272 it starts
    // at 73.
    const int left = (width() - 125) / 2;
    pieSelectButton->setGeometry(left, buttonTop, buttonWidth, buttonHeight);
    timelineSelectButton->setGeometry(left + buttonStep, buttonTop, buttonWidth, buttonHeight);
    countSelectButton->setGeometry(left + 2 * buttonStep, buttonTop, buttonWidth, buttonHeight);
}

void SideGraphView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutButtons();
}

// Each pointer is cleared after its delete, because kind(), setPlan() and refresh() choose the
// graph by testing them.
void SideGraphView::dropGraphsBut(GraphKind kept) {
    if (kept != Pie) {
        delete m_pie;
        m_pie = nullptr;
    }
    if (kept != Timeline) {
        delete m_timeline;
        m_timeline = nullptr;
    }
    if (kept != Count) {
        delete m_count;
        m_count = nullptr;
    }
}

void SideGraphView::showPie() {
    dropGraphsBut(Pie);
    if (!m_pie) {
        m_pie = new SchedulePie(this);
        m_pie->setObjectName(QStringLiteral("pieGraph"));
        // ScheduleGraph switches the pop-up on in its constructor, so it has to be switched off
        // here.
        m_pie->setPopupEnabled(false);
        m_pie->setSchedule(m_plan);
        m_pie->show();
    }
    layoutPie();
}

void SideGraphView::layoutPie() {
    const int b = graphTop();
    m_pie->setTop(b + 4);
    m_pie->setLabelMargin(0);
    // The smaller of the free width and height sets the radius. At 272 x 223 with the buttons
    // ending at 29, that is min(264, 182) / 2 - 9 = 82.
    m_pie->setRadius(std::min(width() - 8, height() - b - 12) / 2 - 9);
    // Centring reads the pie's width, so it follows the margin and radius.
    m_pie->setLeft((width() - 8 - m_pie->width()) / 2 + 4);
    m_pie->setShowTicks(true);
    m_pie->tickCount = 8;
    m_pie->tickStartAngle = 90;
    m_pie->tickColor = 0x000000;
    m_pie->majorTickEvery = 2;
    m_pie->majorTickWidth = 2;
    // The tick fields are plain members that trigger nothing themselves, so the draw comes after
    // them.
    m_pie->draw();
}

void SideGraphView::showTimeline() {
    dropGraphsBut(Timeline);
    if (!m_timeline) {
        m_timeline = new ScheduleTimeline(this);
        m_timeline->setObjectName(QStringLiteral("timelineGraph"));
        m_timeline->setPopupEnabled(false);
        m_timeline->setSchedule(m_plan);
        m_timeline->show();
    }
    layoutTimeline();
}

void SideGraphView::layoutTimeline() {
    const int b = graphTop();
    m_timeline->move(4, b + 4);
    m_timeline->axis.length = height() - b - 20;
    m_timeline->setWidth(width() - 8);
    // The graph is 20 px taller than its axis: 10 above, where the axis origin lies, and 10 below.
    // At height 223 the axis is 174 and the graph 194.
    m_timeline->setHeight(m_timeline->axis.length + 20);
    m_timeline->axis.width = 10;
    m_timeline->setShowTicks(true);
    m_timeline->tickCount = 8;
    m_timeline->tickColor = 0x000000;
    m_timeline->majorTickEvery = 2;
    m_timeline->majorTickWidth = 2;
    m_timeline->draw();
}

void SideGraphView::showCount() {
    dropGraphsBut(Count);
    if (!m_count) {
        m_count = new CountBarGraph(this);
        m_count->setObjectName(QStringLiteral("countGraph"));
        m_count->move(4, graphTop() + 4);
        m_count->show();
    }
    showCountOfPlan();
}

void SideGraphView::showCountOfPlan() {
    // Without a plan there is nothing to count. The caller must have made m_count already.
    if (m_plan)
        m_count->showDayCount(m_plan, this, width() - 8, height() - graphTop() - 12);
}

void SideGraphView::setPlan(const DayPlan* plan) {
    // The same pointer changes nothing here, even if the plan's content was edited; refresh() is
    // for that.
    if (plan == m_plan)
        return;
    // Stored before showPie(), which hands m_plan to the new graph.
    m_plan = plan;
    if (!m_pie && !m_timeline && !m_count) {
        showPie();
        return;
    }
    if (m_pie) {
        m_pie->setSchedule(m_plan);
        layoutPie();
    } else if (m_timeline) {
        m_timeline->setSchedule(m_plan);
        layoutTimeline();
    } else {
        showCountOfPlan();
    }
}

void SideGraphView::refresh() {
    // A draw paints the whole picture afresh.
    if (m_pie) {
        // Size and tick settings stay as the last layout left them; only the plan is read again.
        m_pie->draw();
    } else if (m_timeline) {
        m_timeline->draw();
    } else if (m_count) {
        showCountOfPlan();
    }
}
