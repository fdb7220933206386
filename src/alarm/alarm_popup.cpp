// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_popup.h"

#include "alarm_popup_texts.h"
#include "color_value.h"
#include "fixed_colors.h"
#include "fonts.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// The same colour as 0xC0DCC0, the engine's default pop-up colour.
const QColor kMoneyGreen(192, 220, 192);
const QColor kActiveCaption(153, 180, 209);
const QColor kNavy(0, 0, 128);
const QColor kCream(255, 251, 240);

// A line edit used as a display box: read-only, frameless and out of the Tab order, so Tab reaches
// only the buttons. It fills its own background, which is why setPanelColor has to colour it
// separately.
QLineEdit* itemEdit(QWidget* parent, const char* name, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(20, top, 272, 14);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAutoFillBackground(true);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContentsMargins(0, 0, 0, 0);
    return edit;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->resize(272, 16);
    return label;
}

// Screen readers announce an alert when it appears; a dialog they would only list.
QAccessibleInterface* alertFactory(const QString& className, QObject* object) {
    // Qt asks the factory about other classes too; null leaves those to their usual interface. The
    // name compared is that of the class, not the object name.
    if (className != QLatin1String("AlarmPopup") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

} // namespace

AlarmPopup::AlarmPopup(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // The static's initialiser runs once, however many pop-ups are created, and before the first
    // of them can be shown.
    static const bool alertRole = [] {
        QAccessible::installFactory(alertFactory);
        return true;
    }();
    Q_UNUSED(alertRole);
    setObjectName(QStringLiteral("AlarmPopup"));
    // The rest of the program stays usable while an alarm is open.
    setModal(false);
    // The user may be typing elsewhere when an alarm comes: the keys stay where they were
    // going, and none of them answers the pop-up before the user turns to it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Width, Height);
    setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    setAutoFillBackground(true);
    setFixedColors(this, kMoneyGreen);
    // About 84 percent opaque.
    setWindowOpacity(215.0 / 255.0);
    // rect() must already have the final size, so this comes after setFixedSize. Without a screen
    // the position is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("dialogTitleLabel"));
    titleLabel_->setGeometry(0, 0, 300, 18);
    titleLabel_->setFont(fonts::font(QStringLiteral("Tahoma"), -11, true));
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel_->setAutoFillBackground(true);
    // Black, not white, on the caption blue: white on it reads at 2.1:1 only.
    setFixedColors(titleLabel_, kActiveCaption);
    // The window has no system frame to drag it by; eventFilter turns mouse events on this label
    // into moves of the window.
    titleLabel_->installEventFilter(this);

    closeButton_ = new QToolButton(this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(280, 1, 16, 16);
    closeButton_->setAutoRaise(true);
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton_->setFocusPolicy(Qt::NoFocus);
    connect(closeButton_, &QToolButton::clicked, this, &AlarmPopup::onCloseClicked);

    // In the title bar, so the window keeps its size and its two buttons.
    snoozeButton_ = new QToolButton(this);
    snoozeButton_->setObjectName(QStringLiteral("snoozeButton"));
    // Ends at 276, four pixels before the close button at 280.
    snoozeButton_->setGeometry(186, 1, 90, 16);
    snoozeButton_->setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    // Reached by Tab like the two buttons below (and Esc works on it as on them).
    snoozeButton_->setFocusPolicy(Qt::TabFocus);
    snoozeButton_->installEventFilter(this);
    // Stays hidden until setSnooze brings a callback.
    snoozeButton_->hide();
    connect(snoozeButton_, &QToolButton::clicked, this, &AlarmPopup::onSnoozeClicked);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("messagePanel"));
    panel_->setGeometry(0, 18, 300, 136);
    panel_->setAutoFillBackground(true);
    panel_->setFont(fonts::font(QStringLiteral("Tahoma"), -12));
    setFixedColors(panel_, kMoneyGreen);

    messageLabel_ = new QLabel(panel_);
    messageLabel_->setObjectName(QStringLiteral("alarmMessageLabel"));
    messageLabel_->setGeometry(8, 4, 284, 23);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    messageLabel_->setFont(fonts::font(QStringLiteral("Tahoma"), -15, true));
    messageLabel_->setAutoFillBackground(true);
    {
        QPalette palette = messageLabel_->palette();
        palette.setColor(QPalette::Window, kNavy);
        palette.setColor(QPalette::WindowText, kCream);
        messageLabel_->setPalette(palette);
    }

    // Positions inside the panel count from its top, which is at 18: 34 here is 52 in the window.
    currentItemEdit_ = itemEdit(panel_, "currentItemEdit", 34);
    currentTimeLabel_ = plainLabel(panel_, "currentItemTimeLabel", QString(), 20, 52);
    splitter_ = new QFrame(panel_);
    splitter_->setObjectName(QStringLiteral("separatorLine"));
    splitter_->setGeometry(4, 72, 292, 2);
    splitter_->setAutoFillBackground(true);
    setFixedColors(splitter_, Qt::gray);
    nextTitleLabel_ = plainLabel(panel_, "nextItemTitleLabel", QString(), 12, 80);
    nextItemEdit_ = itemEdit(panel_, "nextItemEdit", 98);
    nextTimeLabel_ = plainLabel(panel_, "nextItemTimeLabel", QString(), 20, 116);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    // Two buttons of 148 with a gap of 4 fill the width of 300; the panel above ends at 18 + 136 =
    // 154.
    okButton_->setGeometry(0, 156, 148, 25);
    soundStopButton_ = new QPushButton(this);
    soundStopButton_->setObjectName(QStringLiteral("stopSoundButton"));
    soundStopButton_->setGeometry(152, 156, 148, 25);
    for (QPushButton* button : {okButton_, soundStopButton_}) {
        // As auto-default buttons of a dialog, one of them would be pressed by Enter.
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(okButton_, &QPushButton::clicked, this, &AlarmPopup::onOkClicked);
    connect(soundStopButton_, &QPushButton::clicked, this, &AlarmPopup::onStopSoundClicked);
    // Last, because it writes to the labels and buttons created above.
    retranslate();
}

void AlarmPopup::retranslate() {
    titleLabel_->setText(tr(" Scheduler Alarm"));
    nextTitleLabel_->setText(tr("Next Schedule"));
    okButton_->setText(tr("Close (sound goes on)"));
    okButton_->setToolTip(
        tr("Closes the window without stopping the alarm sound (Esc stops the sound and "
           "closes the window)."));
    soundStopButton_->setText(tr("Close (stop sound)"));
    soundStopButton_->setToolTip(tr("Stops the alarm sound and closes the window (as Esc does)."));
    for (QPushButton* button : {okButton_, soundStopButton_}) {
        // Captions wider than the button at this size get a smaller one, so they stay whole
        // instead of cut at both ends.
        int pixels = 11;
        QFont font = fonts::font(QStringLiteral("Tahoma"), -pixels);
        // Tries 11, 10, 9 and 8 pixels until the caption plus 8 pixels of margin fits. On a button
        // 148 wide a caption of up to 140 fits; at 8 pixels the font is taken even if the caption
        // is still too wide.
        while (pixels > 8 &&
               QFontMetrics(font).horizontalAdvance(button->text()) + 8 > button->width())
            font = fonts::font(QStringLiteral("Tahoma"), -(--pixels));
        button->setFont(font);
    }
    // Comes after the title is set, because the accessible name falls back to the title's text
    // when there is no current item.
    refreshTexts();
}

void AlarmPopup::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed, so an open pop-up changes
    // language too.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AlarmPopup::setRemainingMinutes(int minutes) {
    if (minutes == remainingMinutes_)
        return;
    remainingMinutes_ = minutes;
    refreshTexts();
}

void AlarmPopup::setCurrentItem(const ScheduleFrame* item) {
    // Copies the item, so the pop-up doesn't depend on the caller's object afterwards. Null clears
    // it, and its name box turns empty.
    currentItem_ = item ? std::optional<ScheduleFrame>(*item) : std::nullopt;
    refreshTexts();
}

void AlarmPopup::setNextItem(const ScheduleFrame* item) {
    nextItem_ = item ? std::optional<ScheduleFrame>(*item) : std::nullopt;
    refreshTexts();
}

void AlarmPopup::setPanelColor(quint32 color) {
    if (color == popupColor_)
        return;
    popupColor_ = color;
    setFixedColors(panel_, toQColor(color));
    // The item boxes take the colour of their panel.
    setFixedColors(currentItemEdit_, toQColor(color));
    setFixedColors(nextItemEdit_, toQColor(color));
}

void AlarmPopup::setReleaseOnClose(bool on) {
    releaseOnClose_ = on;
    // With this on, Qt deletes the pop-up after close(), so whoever keeps a plain pointer must not
    // use it from then on. The deletion is deferred, so the slots below can still return normally
    // after calling close().
    setAttribute(Qt::WA_DeleteOnClose, on);
}

// Rewrites all the texts that depend on the minutes and the two items. Each setter calls it, so
// they may be called in any order.
void AlarmPopup::refreshTexts() {
    messageLabel_->setText(alarmMessageText(remainingMinutes_));
    // These point into the stored copies and are used only within this call.
    const ScheduleFrame* current = currentItem_ ? &*currentItem_ : nullptr;
    const ScheduleFrame* next = nextItem_ ? &*nextItem_ : nullptr;
    currentItemEdit_->setText(current ? current->name() : QString());
    currentTimeLabel_->setText(alarmItemTimeText(current));
    nextItemEdit_->setText(next ? next->name() : QString());
    nextTimeLabel_->setText(alarmItemTimeText(next));
    // The alert is named by its item, so its announcement says what is due.
    setAccessibleName(current ? tr("Tidemark Alarm: %1").arg(current->name())
                              : titleLabel_->text().trimmed());
}

// The minutes serve only the captions; the delay itself is up to the callback. An empty callback
// hides the button again.
void AlarmPopup::setSnooze(std::function<void()> callback, int minutes) {
    snoozeCallback_ = std::move(callback);
    snoozeButton_->setText(tr("Snooze %1 min").arg(minutes));
    snoozeButton_->setToolTip(
        tr("Stops the sound; the alarm comes back in %1 minutes.").arg(minutes));
    snoozeButton_->setVisible(bool(snoozeCallback_));
}

// Doesn't call the stop callback, so silencing the sound is left to the snooze callback.
void AlarmPopup::onSnoozeClicked() {
    if (snoozeCallback_)
        snoozeCallback_();
    close();
}

// Like onOkClicked, closes without the stop callback, so a sound that is playing goes on.
void AlarmPopup::onCloseClicked() {
    close();
}

void AlarmPopup::onOkClicked() {
    close();
}

// The way to close by mouse that also stops the sound; without a callback it only closes.
void AlarmPopup::onStopSoundClicked() {
    if (stopCallback_)
        stopCallback_();
    close();
}

// Shared by keyPressEvent and eventFilter. The answer tells them whether the key was used up;
// every key but Esc goes on to its normal handling.
bool AlarmPopup::handleKey(int key) {
    if (key != Qt::Key_Escape)
        return false;
    if (stopCallback_)
        stopCallback_();
    close();
    return true;
}

void AlarmPopup::keyPressEvent(QKeyEvent* event) {
    // Esc must stop the sound, not merely reject the dialog.
    if (!handleKey(event->key()))
        QDialog::keyPressEvent(event);
}

// Remembers where the mouse and the window were at the press. Global positions are needed, since
// positions relative to the window shift as it moves.
void AlarmPopup::beginDrag(const QPoint& globalPos) {
    dragStartMouse_ = globalPos;
    dragOrigin_ = pos();
    dragging_ = true;
}

void AlarmPopup::dragTo(const QPoint& globalPos) {
    // Moves that don't follow a beginDrag are ignored.
    if (!dragging_)
        return;
    // Measured from the press, not from the previous move, so rounding can't add up. Window at
    // (100, 100), press at (150, 110), mouse now at (170, 105): the window goes to (120, 95).
    move(dragOrigin_ + (globalPos - dragStartMouse_));
}

void AlarmPopup::endDrag() {
    dragging_ = false;
}

// The panel and its plain labels pass mouse presses up to the window, so it can be dragged by its
// body as well as by its title.
void AlarmPopup::mousePressEvent(QMouseEvent* event) {
    beginDrag(event->globalPosition().toPoint());
}

void AlarmPopup::mouseMoveEvent(QMouseEvent* event) {
    dragTo(event->globalPosition().toPoint());
}

void AlarmPopup::mouseReleaseEvent(QMouseEvent*) {
    endDrag();
}

bool AlarmPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == titleLabel_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            beginDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // True keeps the event from the label, and so from also reaching mousePressEvent
            // through it.
            return true;
        case QEvent::MouseMove:
            dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            endDrag();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Esc works while a button has the focus.
        if (handleKey(static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    // What isn't handled above reaches its widget as usual, so Space still presses a focused
    // button.
    return QDialog::eventFilter(watched, event);
}
