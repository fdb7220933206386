// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

struct xcb_connection_t;

// Whether the desktop has a system tray, kept up to date as the tray comes and goes: the
// StatusNotifier watcher's name on the session bus and the owner of the XEmbed tray's
// selection on X. Asking QSystemTrayIcon every second finds out late (its answer goes
// through blocking D-Bus calls and caches), and a window hidden in a tray that is gone
// must come back at once.
class TrayPresence : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TrayPresence(QObject* parent = nullptr);
    ~TrayPresence() override;

    bool isPresent() const { return m_statusNotifierWatcher || m_xembedOwner != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A tray came or went.
    void changed();

private:
    void watchStatusNotifierWatcher();
    void watchXembedTray();
    // Finds the selection's owner now and asks X to tell when that window is destroyed.
    void followXembedOwner();
    void update(bool statusNotifierWatcher, quint32 xembedOwner);

    bool m_statusNotifierWatcher = false;
    xcb_connection_t* m_connection = nullptr;
    quint32 m_trayAtom = 0;
    quint32 m_managerAtom = 0;
    quint32 m_xembedOwner = 0;
};
