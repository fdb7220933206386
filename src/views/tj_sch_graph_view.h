#pragma once

#include <QFrame>

class JDayPlan;
class JTSchTimeCount;
class JTSchedulePie;
class JTScheduleTimeline;
class QToolButton;

// The scheduling side panel's small graph of the plan being edited: a pie, a timeline or
// the time count, chosen with the three buttons on top. At most one graph exists.
class TJSchGraphView : public QFrame {
    Q_OBJECT
public:
    enum GraphKind { Pie, Timeline, Count };

    explicit TJSchGraphView(QWidget* parent = nullptr);

    // The plan is not owned. A first plan brings up the pie.
    void setPlan(const JDayPlan* plan);
    const JDayPlan* plan() const { return m_plan; }
    // Repaints the graph shown from the plan (after an edit).
    void refresh();

    void showPie();
    void showTimeline();
    void showCount();
    GraphKind kind() const;

    JTSchedulePie* pieGraph() const { return m_pie; }
    JTScheduleTimeline* timelineGraph() const { return m_timeline; }
    JTSchTimeCount* countGraph() const { return m_count; }

    QToolButton* PieSelectButton = nullptr;
    QToolButton* TimelineSelectButton = nullptr;
    QToolButton* CountSelectButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int graphTop() const;
    void layoutButtons();
    void layoutPie();
    void layoutTimeline();
    void showCountOfPlan();
    void dropGraphsBut(GraphKind kept);

    const JDayPlan* m_plan = nullptr;
    JTSchedulePie* m_pie = nullptr;
    JTScheduleTimeline* m_timeline = nullptr;
    JTSchTimeCount* m_count = nullptr;
};
