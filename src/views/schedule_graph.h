// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"
#include "frame_popup.h"
#include "graph_accessible.h"
#include "graph_part_names.h"
#include "popup_placement.h"
#include "schedule_time.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

// Binds a graph (the pie or the timeline) to a day plan: the options both schedule graphs
// share, the hour labels, the current-time mark and the frame pop-up on hover. The graph
// type supplies the drawing through the three hooks at the end.
template <class Graph> class ScheduleGraph : public Graph, public AccessibleGraphParts {
public:
    explicit ScheduleGraph(QWidget* parent = nullptr) : Graph(parent) {
        m_popupEnabled = false;
        setPopupEnabled(true);
    }
    ~ScheduleGraph() override { delete m_framePopup; }

    // The plan is not owned and must outlive the graph or be replaced first.
    void setSchedule(const DayPlan* plan) {
        m_plan = plan;
        redrawIfDrawn();
    }
    const DayPlan* schedule() const { return m_plan; }
    // Shows a plan, new or changed, and paints it once (setSchedule followed by draw would
    // paint a drawn graph twice).
    void showSchedule(const DayPlan* plan) {
        m_plan = plan;
        if (m_drawn)
            reset();
        draw();
    }

    bool showTicks() const { return m_showTicks; }
    void setShowTicks(bool show) {
        if (show == m_showTicks)
            return;
        m_showTicks = show;
        redrawIfDrawn();
    }

    // 0 none, 3 every three hours, 1 every hour.
    int hourLabelStep() const { return m_hourLabelStep; }
    void setHourLabelStep(int step) {
        if (step == m_hourLabelStep)
            return;
        m_hourLabels.clear();
        m_hourLabelStep = step;
        redrawIfDrawn();
    }
    // Where the hour texts are painted, widget coordinates.
    const std::vector<QRect>& hourLabels() const { return m_hourLabels; }

    bool timeMarkOn() const { return m_timeMarkOn; }
    void setTimeMarkOn(bool on) {
        if (on == m_timeMarkOn)
            return;
        m_timeMarkOn = on;
        if (!on) {
            m_markExists = false;
            this->hideTimeMark();
        } else if (m_drawn) {
            m_markExists = true;
        }
    }
    int timeMarkGap() const { return m_timeMarkGap; }
    // Takes effect at the next placeTimeMark.
    void setTimeMarkGap(int gap) { m_timeMarkGap = gap; }
    int timeMarkSize() const { return m_timeMarkSize; }
    void setTimeMarkSize(int size) {
        if (size == m_timeMarkSize)
            return;
        const int old = m_timeMarkSize;
        m_timeMarkSize = size;
        // A shown mark keeps its centre.
        if (const auto rect = this->timeMarkRect()) {
            const QPoint topLeft = rect->topLeft() + QPoint((old - size) / 2, (old - size) / 2);
            this->showTimeMark(QRect(topLeft, QSize(size, size)));
        }
    }

    bool popupEnabled() const { return m_popupEnabled; }
    void setPopupEnabled(bool enabled) {
        if (enabled == m_popupEnabled)
            return;
        m_popupEnabled = enabled;
        if (enabled) {
            this->setOnLabelEnter(
                [this](QWidget*, int index, QPoint point) { showPopup(index, point); });
            this->setOnLabelLeave([this](QWidget*, int, QPoint) { hidePopup(); });
        } else {
            delete m_framePopup;
            this->setOnLabelEnter({});
            this->setOnLabelLeave({});
        }
    }
    // The pop-up while the pointer rests on an item name (created on first use).
    FramePopup* framePopup() const { return m_framePopup; }
    void setOnPopupHidden(std::function<void()> handler) { m_onPopupHidden = std::move(handler); }

    // Lays out the plan and shows it; nothing without a plan.
    void draw() {
        if (!m_plan)
            return;
        prepareDraw(m_hourLabelStep != 0);
        // Every draw replaces the whole graph, so a redraw never leaves old names behind.
        m_labelSlots = layOutSchedule(*m_plan);
        m_drawn = true;
        ++m_drawCount;
        if (m_hourLabelStep != 0) {
            m_hourFont = hourLabelFont();
            m_hourColour = this->palette().color(QPalette::WindowText);
            m_hourLabels = placeHourLabels(m_hourFont, m_hourLabelStep);
        } else {
            m_hourLabels.clear();
        }
        this->showGraph();
        m_markExists = m_timeMarkOn;
        if (!m_markExists)
            this->hideTimeMark();
        announceGraphPartsChanged(this);
    }
    void reset() {
        this->clearCanvas();
        m_labelSlots.clear();
        m_hourLabels.clear();
        m_markExists = false;
        this->hideTimeMark();
        if (m_framePopup)
            m_framePopup->hide();
        m_drawn = false;
    }
    bool isDrawn() const { return m_drawn; }
    // How often the graph was laid out (a redraw must lay it out once).
    int drawCount() const { return m_drawCount; }

    // Moves the dot to a time of day; seconds are ignored, so it moves once a minute.
    void placeTimeMark(const ScheduleTime& time) {
        if (!m_timeMarkOn || !m_markExists)
            return;
        const ScheduleTime clock = time.clockForm();
        this->showTimeMark(QRect(timeMarkTopLeft(clock.hour(), clock.minute()),
                                 QSize(m_timeMarkSize, m_timeMarkSize)));
    }

    // The plan slot that item label `index` was made from, or -1.
    int slotOfLabel(int index) const {
        return index >= 0 && index < int(m_labelSlots.size()) ? m_labelSlots[std::size_t(index)]
                                                              : -1;
    }

    // Each drawn frame, read in time order (the plan's slots need not be).
    std::vector<Part> accessibleParts() const override {
        std::vector<std::pair<const ScheduleFrame*, QRect>> drawn;
        const auto& labels = this->itemLabels();
        for (std::size_t i = 0; m_plan && i < m_labelSlots.size(); ++i)
            if (const ScheduleFrame* frame = m_plan->item(m_labelSlots[i]))
                drawn.emplace_back(frame, i < labels.size() ? labels[i].rect : QRect());
        std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
            return a.first->start() < b.first->start();
        });
        std::vector<Part> parts;
        parts.reserve(drawn.size());
        for (const auto& [frame, rect] : drawn)
            parts.push_back({graph_part_names::frameName(*frame), rect});
        return parts;
    }

protected:
    // Layout that depends on the options, before the graph is laid out.
    virtual void prepareDraw(bool withHourLabels) { Q_UNUSED(withHourLabels); }
    // Keeps what the plan shows as sectors or bars and places the item names; answers the
    // plan slot of each item label.
    virtual std::vector<int> layOutSchedule(const DayPlan& plan) = 0;
    // Paints the sectors or bars, ticks when asked, and the item names.
    virtual void paintSchedule(QPainter& painter, const QRect& area, bool ticks) const = 0;
    // Where the hour numbers go, one every `step` hours from 00, painted with font.
    virtual std::vector<QRect> placeHourLabels(const QFont& font, int step) const = 0;
    virtual QPoint timeMarkTopLeft(int hour, int minute) const = 0;

    void paintGraph(QPainter& painter, const QRect& area) const override {
        paintSchedule(painter, area, m_showTicks);
        if (m_hourLabels.empty())
            return;
        painter.setFont(m_hourFont);
        painter.setPen(m_hourColour);
        const int hourStep = m_hourLabelStep == 1 ? 1 : 3;
        for (std::size_t i = 0; i < m_hourLabels.size(); ++i) {
            if (this->textMeets(m_hourLabels[i], area))
                this->paintText(
                    painter, m_hourLabels[i],
                    QStringLiteral("%1").arg(int(i) * hourStep, 2, 10, QLatin1Char('0')));
        }
    }

    // The parent's font at 10 points, for the hour numbers.
    QFont hourLabelFont() const {
        QFont font = this->parentWidget() ? this->parentWidget()->font() : this->font();
        font.setPointSize(10);
        return font;
    }

private:
    void redrawIfDrawn() {
        if (!m_drawn)
            return;
        reset();
        draw();
    }

    void showPopup(int index, QPoint labelTopLeft) {
        if (!m_plan)
            return;
        QWidget* host = this->parentWidget() ? this->parentWidget() : this;
        if (m_framePopup && m_framePopup->parentWidget() != host)
            delete m_framePopup;
        if (!m_framePopup)
            m_framePopup = new FramePopup(host);
        m_framePopup->showFrame(m_plan->item(slotOfLabel(index)));
        const QRect geometry(this->graphPos(), this->size());
        m_framePopup->move(popupTopLeft(labelTopLeft, m_framePopup->size(), geometry));
        m_framePopup->raise();
        m_framePopup->show();
    }

    void hidePopup() {
        if (m_framePopup)
            m_framePopup->hide();
        if (m_onPopupHidden)
            m_onPopupHidden();
    }

    const DayPlan* m_plan = nullptr;
    bool m_showTicks = false;
    int m_hourLabelStep = 0;
    bool m_timeMarkOn = false;
    int m_timeMarkGap = 6;
    int m_timeMarkSize = 6;
    bool m_popupEnabled = true;
    bool m_drawn = false;
    bool m_markExists = false;
    int m_drawCount = 0;
    std::vector<int> m_labelSlots;
    std::vector<QRect> m_hourLabels;
    QFont m_hourFont;
    QColor m_hourColour;
    QPointer<FramePopup> m_framePopup;
    std::function<void()> m_onPopupHidden;
};
