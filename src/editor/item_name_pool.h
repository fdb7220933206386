#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

#include <QListWidget>
class QWidget;

// The item names the user has used, each with a colour, in the order learned. Names
// compare without regard to case. A full pool neither learns, nor answers, nor changes
// colours.
class ItemNamePool : public QObject {
    Q_OBJECT
public:
    enum LearnResult : int { Learned = 0, Full = 1, Known = 2 };
    enum SetColorResult : int { ColorSet = 0, PoolFull = 1, Unknown = 2 };
    static constexpr int kMaxCapacity = 80;

    explicit ItemNamePool(int capacity, QObject* parent = nullptr);
    ~ItemNamePool() override;

    int capacity() const { return m_capacity; }
    int count() const { return int(m_names.size()); }
    bool isFull() const { return count() >= m_capacity; }
    const QStringList& names() const { return m_names; }

    int learn(const QString& name, quint32 color);
    quint32 colorOf(const QString& name, quint32 fallback) const;
    int setColorOf(const QString& name, quint32 color);

    // The drop-down list of the names at (x, y) on parent; above that point when it would
    // pass the parent's bottom.
    void showPickList(QWidget* parent, int x, int y);
    void hidePickList();
    QListWidget* pickList() const { return m_pickList; }
    QString pickedName() const;
    quint32 pickedColor() const;
    // Run when the user picks a name (double-click or Enter in the list).
    void setOnPick(std::function<void()> onPick) { m_onPick = std::move(onPick); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(const QString& name) const;
    void pick();
    void removePicked();

    int m_capacity;
    QStringList m_names;
    QList<quint32> m_colors;
    std::function<void()> m_onPick;
    QPointer<QListWidget> m_pickList;
    int m_maxTextWidth = 0;
    int m_maxListWidth = 300;
    int m_maxListHeight = 300;
};
