// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The alarm pop-up: a small borderless, translucent window on top of the others that tells
// how long remains of the running item and shows it and the next item. Modeless; a later
// alarm updates the same window while it is open. It can be dragged by its body or title.
class AlarmPopup : public QDialog {
    Q_OBJECT
public:
    // The window's fixed size; it shows centred on the screen.
    static constexpr int Width = 300;
    static constexpr int Height = 180;

    explicit AlarmPopup(QWidget* owner = nullptr);

    void setRemainingMinutes(int minutes);
    // The items are copied: the plan they came from may change while the window is open.
    void setCurrentItem(const ScheduleFrame* item);
    void setNextItem(const ScheduleFrame* item);
    void setPanelColor(quint32 color);
    // Closing destroys the window (true) or only hides it (false).
    void setReleaseOnClose(bool on);
    bool releaseOnClose() const { return releaseOnClose_; }
    // Stops the alarm sound; called by Esc and stopSoundButton.
    void setStopCallback(std::function<void()> callback) { stopCallback_ = std::move(callback); }
    // The Snooze button in the title bar: shown when there is a callback; it stops the
    // sound (through the callback) and closes the window.
    void setSnooze(std::function<void()> callback, int minutes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshTexts();
    void onCloseClicked();
    void onOkClicked();
    void onStopSoundClicked();
    void onSnoozeClicked();
    // Esc: stop the sound and close; other keys do nothing.
    bool handleKey(int key);
    void beginDrag(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);
    void endDrag();

    QLabel* titleLabel_;
    QToolButton* closeButton_;
    QToolButton* snoozeButton_;
    QWidget* panel_;
    QLabel* messageLabel_;
    QLineEdit* currentItemEdit_;
    QLabel* currentTimeLabel_;
    QFrame* splitter_;
    QLabel* nextTitleLabel_;
    QLineEdit* nextItemEdit_;
    QLabel* nextTimeLabel_;
    QPushButton* okButton_;
    QPushButton* soundStopButton_;

    bool releaseOnClose_ = false;
    quint32 popupColor_ = 0;
    int remainingMinutes_ = 0;
    std::optional<ScheduleFrame> currentItem_;
    std::optional<ScheduleFrame> nextItem_;
    std::function<void()> stopCallback_;
    std::function<void()> snoozeCallback_;
    bool dragging_ = false;
    QPoint dragOrigin_;
    QPoint dragStartMouse_;
};
