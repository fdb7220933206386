// SPDX-License-Identifier: GPL-3.0-or-later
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
// colours. It starts with the default names of the interface language; a default name
// follows a change of language until the user makes it theirs by using it (learning it
// again) or by changing its colour.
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
    // A default name, known by its English source text.
    int learnDefault(const QString& name, quint32 color, const QString& source);
    // The default names not yet the user's take the names nameOf gives their sources; one
    // whose new name the pool already holds is dropped.
    void renameDefaults(const std::function<QString(const QString& source)>& nameOf);
    bool isDefault(const QString& name) const;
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
    // The source text of each default name still following the language, else empty.
    QStringList m_defaultSources;
    std::function<void()> m_onPick;
    QPointer<QListWidget> m_pickList;
    int m_maxTextWidth = 0;
    int m_maxListWidth = 300;
    int m_maxListHeight = 300;
};
