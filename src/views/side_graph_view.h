// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class DayPlan;
class CountBarGraph;
class SchedulePie;
class ScheduleTimeline;
class QToolButton;

// The scheduling side panel's small graph of the plan being edited: a pie, a timeline or
// the time count, chosen with the three buttons on top. At most one graph exists.
class SideGraphView : public QFrame {
    Q_OBJECT
public:
    enum GraphKind { Pie, Timeline, Count };

    explicit SideGraphView(QWidget* parent = nullptr);

    // The plan is not owned. A first plan brings up the pie.
    void setPlan(const DayPlan* plan);
    const DayPlan* plan() const { return m_plan; }
    // Repaints the graph shown from the plan (after an edit).
    void refresh();

    void showPie();
    void showTimeline();
    void showCount();
    GraphKind kind() const;

    SchedulePie* pieGraph() const { return m_pie; }
    ScheduleTimeline* timelineGraph() const { return m_timeline; }
    CountBarGraph* countGraph() const { return m_count; }

    QToolButton* pieSelectButton = nullptr;
    QToolButton* timelineSelectButton = nullptr;
    QToolButton* countSelectButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    int graphTop() const;
    void layoutButtons();
    void layoutPie();
    void layoutTimeline();
    void showCountOfPlan();
    void dropGraphsBut(GraphKind kept);

    const DayPlan* m_plan = nullptr;
    SchedulePie* m_pie = nullptr;
    ScheduleTimeline* m_timeline = nullptr;
    CountBarGraph* m_count = nullptr;
};
