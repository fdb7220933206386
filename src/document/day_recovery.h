// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class Clock;
class DayDocument;
class QTimer;
class SchedulingSession;

// A copy of the unsaved day (the working copy while scheduling) that survives a crash, a kill
// or the end of the session. Within kDelayMs of a change it is written, atomically, into the
// recovery folder; it goes once the day is saved or its edits dropped. Each run keeps its own
// copy, so a copy left by an earlier run waits until the user restores or discards it.
class DayRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 400;

    // A copy an earlier run left behind.
    struct LeftCopy {
        QString copyPath;
        // The day's file; empty for a day that had none.
        QString dayPath;
        QDateTime lastEdited;
        DayPlan plan;
        QString title;
    };

    DayRecovery(DayDocument& document, SchedulingSession& session, const Clock& clock,
                const QString& folder, QObject* parent = nullptr);
    ~DayRecovery() override;

    // $XDG_STATE_HOME/tidemark, or ~/.local/state/tidemark.
    static QString defaultFolder();

    // The newest copy an earlier run left, if any.
    std::optional<LeftCopy> leftCopy() const;
    // The left copy's plan and title become the day's unsaved edits; the day shown must be
    // its file's (or a new day). The copy goes: this run keeps its own from now on.
    void restore(const LeftCopy& copy);
    static void discard(const LeftCopy& copy);

    // Changes of the day are followed from now on (after the question about a left copy,
    // so opening the day at start-up does not count as an edit).
    void start();
    // The copy is written at once when the day has unsaved edits (a signal, a logout).
    void writeNow();
    // The user ended without saving: the edits go, and the copy with them.
    void dropCopy();
    // This run's copy, written or not.
    QString copyPath() const;

signals:
    void written();

private:
    void onChange();
    void writeOrRemove();
    void remove();

    DayDocument& m_document;
    SchedulingSession& m_session;
    const Clock& m_clock;
    QString m_folder;
    QString m_runName;
    QTimer* m_delay = nullptr;
    QDateTime m_lastEdited;
    bool m_started = false;
};
