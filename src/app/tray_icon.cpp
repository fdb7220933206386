// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_icon.h"

#include "tray_presence.h"

#include <QMenu>
#include <QSystemTrayIcon>

// Relays between the desktop's tray and the application: menu choices and left clicks go out as
// signals, and the application's answer comes back through setMenuState and setToolTipText. The
// constructor creates the four actions without text and lets retranslate name them, so they must
// all exist before that call. Captions depend on windowShown_, which outlives a retranslation.
TrayIcon::TrayIcon(const QIcon& icon, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()), icon_(new QSystemTrayIcon(icon, this)),
      presence_(new TrayPresence(this)) {
    menu_->setObjectName(QStringLiteral("trayMenu"));
    const auto addAction = [this](const char* name) {
        QAction* action = menu_->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    showHideAction_ = addAction("trayShowHideAction");
    menu_->addSeparator();
    stopSoundAction_ = addAction("trayStopSoundAction");
    alarmsAction_ = addAction("trayAlarmsAction");
    alarmsAction_->setCheckable(true);
    menu_->addSeparator();
    quitAction_ = addAction("trayQuitAction");
    retranslate();

    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::menuAboutToShow);
    connect(showHideAction_, &QAction::triggered, this, &TrayIcon::showHideRequested);
    connect(stopSoundAction_, &QAction::triggered, this, &TrayIcon::stopSoundRequested);
    // triggered fires on a user's choice but not on setChecked, so setMenuState can update the
    // check without sending alarmsSwitched back.
    connect(alarmsAction_, &QAction::triggered, this, &TrayIcon::alarmsSwitched);
    connect(quitAction_, &QAction::triggered, this, &TrayIcon::quitRequested);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Trigger is the plain click; the context menu opens through setContextMenu
                // instead.
                if (why == QSystemTrayIcon::Trigger)
                    emit showHideRequested();
            });
    connect(presence_, &TrayPresence::changed, this, &TrayIcon::trayPresenceChanged,
            Qt::QueuedConnection);
    icon_->setContextMenu(menu_.get());
    setToolTipText(QStringLiteral("Tidemark"));
}

// The icon leaves the tray before its menu goes.
TrayIcon::~TrayIcon() {
    // As a child object the icon would otherwise be deleted in the QObject destructor, after menu_
    // is already gone; setContextMenu takes no ownership of the menu.
    delete icon_;
}

void TrayIcon::show() {
    icon_->show();
}

bool TrayIcon::trayPresent() const {
    return presence_->isPresent();
}

void TrayIcon::setToolTipText(const QString& text) {
    if (text == toolTip_)
        return;
    toolTip_ = text;
    icon_->setToolTip(text);
}

void TrayIcon::setMenuState(bool windowShown, bool soundPlaying, bool alarmsOn) {
    // windowShown_ starts true, so a first call with false changes the caption from Hide to Show.
    if (windowShown != windowShown_) {
        windowShown_ = windowShown;
        retranslate();
    }
    stopSoundAction_->setEnabled(soundPlaying);
    alarmsAction_->setChecked(alarmsOn);
}

void TrayIcon::retranslate() {
    showHideAction_->setText(windowShown_ ? tr("&Hide Window") : tr("&Show Window"));
    stopSoundAction_->setText(tr("Stop &Alarm Sound"));
    alarmsAction_->setText(tr("Alarms &On"));
    quitAction_->setText(tr("E&xit"));
}
