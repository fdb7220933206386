// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// Gives painted graphs an accessibility tree. Qt calls graphFactory for a widget, GraphAccessible
// presents it as a chart, and child() creates a GraphPartAccessible for each index asked for. Both
// classes fetch the parts from the widget through AccessibleGraphParts at each query, so a redraw
// needs no update of the interfaces, only announceGraphPartsChanged. The cast here gives null for
// a widget that does not derive from AccessibleGraphParts, and callers treat that as having no
// parts.
const AccessibleGraphParts* partsOf(const QWidget* widget) {
    return dynamic_cast<const AccessibleGraphParts*>(widget);
}

// One slice or bar. It looks its part up by index each time, so it never holds a stale name
// after a redraw; a part that no longer exists is invalid.
class GraphPartAccessible : public QAccessibleInterface {
public:
    GraphPartAccessible(QWidget* graph, int index) : m_graph(graph), m_index(index) {}

    bool isValid() const override { return m_graph && part().has_value(); }
    // A part is only painted and has no QObject of its own; it is reached through its parent and
    // index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_graph ? QAccessible::queryAccessibleInterface(m_graph) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name)
            return {};
        const auto found = part();
        return found ? found->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto found = part();
        if (!found || !m_graph)
            return {};
        // Accessibility rectangles are in screen coordinates, while the parts are given in widget
        // coordinates.
        return QRect(m_graph->mapToGlobal(found->rect.topLeft()), found->rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    std::optional<AccessibleGraphParts::Part> part() const {
        const AccessibleGraphParts* parts = m_graph ? partsOf(m_graph) : nullptr;
        if (!parts)
            return std::nullopt;
        auto all = parts->accessibleParts();
        // The graph may have fewer parts now than when this interface was made. The index then
        // finds nothing and isValid() turns false.
        if (m_index >= int(all.size()))
            return std::nullopt;
        return std::move(all[std::size_t(m_index)]);
    }

    // Becomes null when the widget is destroyed, so an interface that outlives its graph reports
    // itself invalid.
    QPointer<QWidget> m_graph;
    int m_index;
};

// The graph: a chart whose children are its parts. The part interfaces are made on demand
// and kept for the graph's life, one per index.
class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(QWidget* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}
    ~GraphAccessible() override {
        // Registration handed the part interfaces to Qt's accessibility cache; deleting them by id
        // removes them from it and frees them.
        for (const QAccessible::Id id : m_partIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list up to the index asked for, so that a position in m_partIds is always the
        // part's index. Asking for child 3 first creates 0 to 3. The list does not shrink when
        // parts go away; the range check above hides the surplus entries.
        while (int(m_partIds.size()) <= index)
            m_partIds.push_back(QAccessible::registerAccessibleInterface(
                new GraphPartAccessible(widget(), int(m_partIds.size()))));
        return QAccessible::accessibleInterface(m_partIds[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < m_partIds.size(); ++i)
            if (QAccessible::accessibleInterface(m_partIds[i]) == child)
                return int(i) < childCount() ? int(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates. If parts overlap, the first one in reading
        // order is returned.
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        const auto all = parts();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].rect.contains(point))
                return child(int(i));
        return nullptr;
    }

private:
    std::vector<AccessibleGraphParts::Part> parts() const {
        const AccessibleGraphParts* graph = partsOf(widget());
        return graph ? graph->accessibleParts() : std::vector<AccessibleGraphParts::Part>();
    }

    // Mutable because child() is const in Qt's interface but creates entries on demand.
    mutable std::vector<QAccessible::Id> m_partIds;
};

QAccessibleInterface* graphFactory(const QString&, QObject* object) {
    // By class name, not by the parts: an interface asked for while a graph is still being
    // built is kept for its whole life, and it reads the parts only when asked.
    auto* widget = qobject_cast<QWidget*>(object);
    // inherits() compares class names along the meta-object chain, so subclasses match too.
    // Returning null leaves other widgets to Qt's remaining factories.
    if (!widget || !(widget->inherits("GraphCanvas") || widget->inherits("BarGraph")))
        return nullptr;
    return new GraphAccessible(widget);
}

} // namespace

void installGraphAccessibility() {
    // The initialiser of a static local runs once, so the constructors of later graphs install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(graphFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceGraphPartsChanged(QObject* graph) {
    // Without an active assistive tool there is no one to tell, so redraws skip the event.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(graph, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}
