// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_name_pool.h"

#include "color_value.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Keeps names, colours and default sources in three parallel lists, and offers the names in a
// drop-down list. Index i means the same entry in all three, so each insertion or removal must
// touch them together. A double-click or Enter leads to pick(), which runs the callback while
// pickedName and pickedColor can still be read from the list. Delete removes the selected row from
// the drop-down and its entry from the pool.
constexpr int kColorRole = Qt::UserRole + 1;

// A colour swatch before each name.
class PoolItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // The base class paint is not called, so background, selection, swatch and text are all
        // drawn here.
        painter->fillRect(r, selected ? option.palette.highlight() : QBrush(Qt::white));
        const QVariant color = index.data(kColorRole);
        // A QRect made from two points includes both: the swatch is 11 pixels wide, and the text,
        // 14 pixels in, starts after a gap of 3.
        const QRect swatch(QPoint(r.left(), r.top() + 2), QPoint(r.left() + 10, r.bottom() - 2));
        painter->fillRect(swatch, color.isValid() ? toQColor(color.toUInt()) : QColor(Qt::white));
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
        painter->drawText(r.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
};

} // namespace

// The capacity is clamped: 200 becomes 80, and a negative one becomes 0, which makes a pool that
// is full from the start.
ItemNamePool::ItemNamePool(int capacity, QObject* parent)
    : QObject(parent), m_capacity(qBound(0, capacity, kMaxCapacity)) {}

// The list is a child of the widget given to showPickList, not of the pool. If that widget went
// first, the QPointer is already null and the delete does nothing.
ItemNamePool::~ItemNamePool() {
    delete m_pickList.data();
}

int ItemNamePool::indexOf(const QString& name) const {
    for (int i = 0; i < count(); ++i) {
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int ItemNamePool::learn(const QString& name, quint32 color) {
    // Tested before the lookup, so a full pool answers Full even for a name it holds, and that
    // name's default source stays.
    if (isFull())
        return Full;
    if (const int i = indexOf(name); i >= 0) {
        // Only the source is cleared; the stored colour stays and the one passed in is ignored.
        m_defaultSources[i].clear(); // used: the user's now
        return Known;
    }
    m_names.append(name);
    m_colors.append(color);
    m_defaultSources.append(QString());
    return Learned;
}

int ItemNamePool::learnDefault(const QString& name, quint32 color, const QString& source) {
    if (isFull())
        return Full;
    // Unlike learn, this leaves the known entry's source alone, so a default offered twice still
    // follows the language.
    if (indexOf(name) >= 0)
        return Known;
    m_names.append(name);
    m_colors.append(color);
    m_defaultSources.append(source);
    return Learned;
}

void ItemNamePool::renameDefaults(const std::function<QString(const QString& source)>& nameOf) {
    // Runs backwards so that removing entry i does not shift the entries still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        if (m_defaultSources.at(i).isEmpty())
            continue;
        const QString name = nameOf(m_defaultSources.at(i));
        const int same = indexOf(name);
        // same == i is the entry finding itself, when the new name equals the old one or differs
        // only in case; it is then rewritten, not dropped.
        if (same == i || same < 0) {
            m_names[i] = name;
        } else {
            m_names.removeAt(i);
            m_colors.removeAt(i);
            m_defaultSources.removeAt(i);
        }
    }
}

bool ItemNamePool::isDefault(const QString& name) const {
    const int i = indexOf(name);
    return i >= 0 && !m_defaultSources.at(i).isEmpty();
}

quint32 ItemNamePool::colorOf(const QString& name, quint32 fallback) const {
    const int i = isFull() ? -1 : indexOf(name);
    return i < 0 ? fallback : m_colors.at(i);
}

int ItemNamePool::setColorOf(const QString& name, quint32 color) {
    if (isFull())
        return PoolFull;
    const int i = indexOf(name);
    if (i < 0)
        return Unknown;
    // Setting the colour it already has leaves a default name a default.
    if (m_colors.at(i) != color)
        m_defaultSources[i].clear(); // changed: the user's now
    m_colors[i] = color;
    return ColorSet;
}

void ItemNamePool::showPickList(QWidget* parent, int x, int y) {
    const int n = count();
    if (n == 0 || parent == nullptr)
        return;
    // The list is placed in its parent's coordinates, so another parent needs a new list. The
    // pointer is also null when the former parent was destroyed and took the list with it.
    if (m_pickList.isNull() || m_pickList->parentWidget() != parent) {
        hidePickList();
        m_pickList = new QListWidget(parent);
        m_pickList->setObjectName(QStringLiteral("pickList"));
        m_pickList->hide();
        m_pickList->setItemDelegate(new PoolItemDelegate(m_pickList));
        m_pickList->setUniformItemSizes(true);
        m_pickList->installEventFilter(this);
        m_pickList->viewport()->installEventFilter(this);
        connect(m_pickList, &QListWidget::itemDoubleClicked, this, [this] { pick(); });
    }
    m_pickList->clear();
    const QFontMetrics metrics(parent->font());
    const int itemHeight = metrics.height() + 2;
    for (int i = 0; i < n; ++i) {
        auto* item = new QListWidgetItem(m_names.at(i), m_pickList);
        item->setData(kColorRole, m_colors.at(i));
        item->setSizeHint(QSize(0, itemHeight));
        m_maxTextWidth = qMax(m_maxTextWidth, metrics.horizontalAdvance(m_names.at(i)));
    }
    // Up to 300 pixels of text get 22 more for swatch and margins: 120 gives 142. Wider text gets
    // a list of exactly 300, with a horizontal scroll bar.
    int width = m_maxTextWidth <= m_maxListWidth ? m_maxTextWidth + 22 : m_maxListWidth;
    width = qMin(width, parent->width());
    const int h = qMin(n * itemHeight + 8, parent->height());
    int height = m_maxListHeight;
    // Five rows of 16 pixels give 88, plus 22 when the horizontal scroll bar takes room. From 300
    // on the height stays fixed and the rows scroll.
    if (h < m_maxListHeight)
        height = h + (width < m_maxTextWidth ? 22 : 0);
    m_pickList->setHorizontalScrollBarPolicy(width < m_maxTextWidth ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    if (y + height > parent->height())
        y = y - height - itemHeight - 8;
    m_pickList->setGeometry(x, y, width, height);
    m_pickList->show();
    m_pickList->raise();
}

// Deleted later: the list may be closed from inside one of its own signals.
void ItemNamePool::hidePickList() {
    if (m_pickList.isNull())
        return;
    m_pickList->hide();
    m_pickList->deleteLater();
    // Cleared at once, so that a showPickList before the deferred deletion builds a new list and
    // does not reuse the dying one.
    m_pickList = nullptr;
}

QString ItemNamePool::pickedName() const {
    // A row can be current without being selected; only a selected one counts as picked.
    if (m_pickList.isNull() || m_pickList->currentItem() == nullptr ||
        !m_pickList->currentItem()->isSelected())
        return {};
    return m_pickList->currentItem()->text();
}

quint32 ItemNamePool::pickedColor() const {
    if (m_pickList.isNull() || m_pickList->currentItem() == nullptr ||
        !m_pickList->currentItem()->isSelected())
        return 0xFFFFFF;
    return m_pickList->currentItem()->data(kColorRole).toUInt();
}

void ItemNamePool::pick() {
    // The callback runs before the list is hidden. With nothing picked it is skipped, but the list
    // still closes.
    if (!pickedName().isEmpty() && m_onPick)
        m_onPick();
    // The pick may already have closed the list.
    if (!m_pickList.isNull())
        m_pickList->hide();
}

void ItemNamePool::removePicked() {
    const QString name = pickedName();
    if (name.isEmpty())
        return;
    const int i = indexOf(name);
    // takeItem hands over ownership of the row, so it must be deleted here. The name was copied
    // above because the row's text goes with it.
    delete m_pickList->takeItem(m_pickList->currentRow());
    if (i >= 0) {
        m_names.removeAt(i);
        m_colors.removeAt(i);
        m_defaultSources.removeAt(i);
    }
}

bool ItemNamePool::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first: the list may be half destroyed when other events come.
    if (event->type() == QEvent::KeyPress && watched == m_pickList.data()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick();
            // Returning true keeps the key from the list's own handling.
            return true;
        }
        if (key == Qt::Key_Delete) {
            removePicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
