// SPDX-License-Identifier: GPL-3.0-or-later
#include "ticking_label_accessible.h"

#include "ticking_label.h"

#include <QAccessibleWidget>

namespace {

// Reads as a QLabel with plain text.
class TickingLabelAccessible : public QAccessibleWidget {
public:
    explicit TickingLabelAccessible(TickingLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        // An accessible name set on the widget wins. Only while it is empty does the shown text
        // stand in, read afresh at each query, so it follows every tick without being stored here.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TickingLabel*>(widget())->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// Reads as a frameless read-only QLineEdit: the text can be read, its characters found and
// selected nowhere, and nothing typed into it.
class TickingFieldAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit TickingFieldAccessible(TickingLabel* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The text interfaces are separate base classes, so each lies at its own address inside the
    // object. The casts move the pointer to the right base before it becomes void*; a plain `this`
    // would hand the caller the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        // The changing text is given as the value, not the name. A request for the name goes on to
        // the base class.
        if (type == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        // Editable tells the kind of control and goes together with readOnly, which says that the
        // user cannot change its text.
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The text interface. The caret stays after the last character, as a line edit's does
    // after its text was set.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Derived from the current text, so the caret moves to the new end by itself when the text
    // changes length.
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    // endOffset is exclusive: 0 and 5 on "12:34:56" give "12:34". An end beyond the text is cut at
    // its last character.
    QString text(int startOffset, int endOffset) const override {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect local = field()->characterRect(offset);
        // An empty rectangle, meaning an offset past the text, is returned as it is. Otherwise
        // only the corner is mapped to the screen, as the size stays the same.
        return local.isEmpty() ? local : QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = field()->mapFromGlobal(point);
        // Compares in the widget's coordinates, hence the mapping above, and takes the first
        // character whose rectangle holds the point. A point beside the text, or an empty text,
        // ends in -1.
        for (int i = 0; i < characterCount(); ++i) {
            if (field()->characterRect(i).contains(local))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        return QString();
    }

    // Read-only: nothing is typed into it.
    void deleteText(int, int) override {}
    void insertText(int, const QString&) override {}
    void replaceText(int, int, const QString&) override {}

private:
    // The cast needs no check because the constructor accepts nothing but a TickingLabel.
    const TickingLabel* field() const { return static_cast<const TickingLabel*>(widget()); }
};

QAccessibleInterface* tickingLabelFactory(const QString&, QObject* object) {
    // Qt asks an installed factory about objects of other classes too. Returning nullptr for those
    // leaves them to the other factories.
    auto* label = qobject_cast<TickingLabel*>(object);
    if (label == nullptr)
        return nullptr;
    if (label->kind() == TickingLabel::Kind::ReadOnlyField)
        return new TickingFieldAccessible(label);
    return new TickingLabelAccessible(label);
}

} // namespace

void installTickingLabelAccessibility() {
    // The initialiser of a local static runs once, so repeated calls install a single factory. The
    // value itself has no other use.
    static const bool installed = [] {
        QAccessible::installFactory(tickingLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
