// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class TrayPresence;

// Tidemark's icon in the desktop's system tray (a StatusNotifier host, else an XEmbed
// tray). A left click asks to show or hide the main window; the context menu offers the
// same, stopping the alarm sound, the alarm switch and quitting. The icon only reports
// what was chosen: the application acts on it and tells the icon what to show.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // icon: the program's, as the windows show it (decoded once for both).
    explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Puts the icon into the tray (once a tray is there, also when it comes later).
    void show();
    // The tick calls this every second: the tray is told only when the text changed.
    void setToolTipText(const QString& text);
    QString toolTipText() const { return toolTip_; }
    // "Hide Window" while the window is shown, else "Show Window"; Stop Sound only while a
    // sound plays; the alarm switch's check.
    void setMenuState(bool windowShown, bool soundPlaying, bool alarmsOn);
    void retranslate();
    QMenu* menu() const { return menu_.get(); }
    // The desktop has a tray, as last told by the tray's own coming and going.
    bool trayPresent() const;

signals:
    // The menu is about to open: time to bring its state up to date.
    void menuAboutToShow();
    void showHideRequested();
    void stopSoundRequested();
    void alarmsSwitched(bool on);
    void quitRequested();
    // The desktop's tray came or went (told from the event loop, not from inside X's events).
    void trayPresenceChanged();

private:
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_;
    TrayPresence* presence_;
    QAction* showHideAction_;
    QAction* stopSoundAction_;
    QAction* alarmsAction_;
    QAction* quitAction_;
    QString toolTip_;
    bool windowShown_ = true;
};
