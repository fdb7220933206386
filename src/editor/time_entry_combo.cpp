// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_entry_combo.h"

#include "time_entry_text.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int kBoxWidth = 45;
constexpr int kBoxHeight = 24;
constexpr int kBoxTop = 8;
constexpr int kBoxLeft = 8;
constexpr int kSeparatorWidth = 25;
constexpr int kHourItems = 25; // "0" ... "24"
// The end of the day; the hour list of the time-of-day columns stops at 23, but 24:00 is
// still taken as the day's end.
constexpr int kLastHour = kHourItems - 1;
constexpr int kMinuteItems = 60;
// "06:30" fits the hour box; the minute box takes two digits.
constexpr int kHourTextLength = 5;
constexpr int kMinuteTextLength = 2;

// A whole decimal number of the box, or -1 when its text is not one (an empty box too).
int boxNumber(const QComboBox* box) {
    const QString text = box->currentText();
    if (text.isEmpty())
        return -1;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toInt();
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isSeparator(const QString& typed) {
    return typed == QLatin1String(":") || typed == QLatin1String(".");
}

// The box's text once `typed` replaces its selection, or goes in at the cursor.
QString textAfterTyping(const QLineEdit* edit, const QString& typed) {
    QString text = edit->text();
    if (edit->hasSelectedText())
        return text.replace(edit->selectionStart(), edit->selectedText().size(), typed);
    return text.insert(edit->cursorPosition(), typed);
}

} // namespace

TimeEntryCombo::TimeEntryCombo(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("timeEntryCombo"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    m_hourBox = makeBox("hourBox", kBoxLeft, kHourItems);
    m_separatorLabel = new QLabel(QStringLiteral(":"), this);
    m_separatorLabel->setObjectName(QStringLiteral("separatorLabel"));
    m_separatorLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_hourBox->font();
    bold.setBold(true);
    m_separatorLabel->setFont(bold);
    m_separatorLabel->setGeometry(kBoxLeft + kBoxWidth, kBoxTop, kSeparatorWidth, kBoxHeight);
    m_minuteBox = makeBox("minuteBox", kBoxLeft + kBoxWidth + kSeparatorWidth, kMinuteItems);

    // Picking from a drop-down list counts as typing the number; the hour moves on.
    connect(m_hourBox, &QComboBox::activated, this, [this] {
        clamp(m_hourBox);
        m_minuteBox->setFocus();
    });
    connect(m_minuteBox, &QComboBox::activated, this, [this] { clamp(m_minuteBox); });

    resize(kBoxWidth * 2 + kSeparatorWidth + 16, kBoxHeight + 16);
    hide();
    setValue(m_value);
}

QComboBox* TimeEntryCombo::makeBox(const char* name, int left, int itemCount) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    QFont font = box->font();
    font.setPointSize(10);
    box->setFont(font);
    box->lineEdit()->setMaxLength(left == kBoxLeft ? kHourTextLength : kMinuteTextLength);
    box->setGeometry(left, kBoxTop, kBoxWidth, kBoxHeight);
    for (int i = 0; i < itemCount; ++i)
        box->addItem(QString::number(i));
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    return box;
}

void TimeEntryCombo::setValue(const ScheduleTime& time) {
    m_value = ScheduleTime(qMin<quint8>(time.hour(), 24), qMin<quint8>(time.minute(), 59), 0);
    const auto show = [](QComboBox* box, int number) {
        box->setCurrentIndex(number < box->count() ? number : -1);
        box->setEditText(QString::number(number));
    };
    show(m_hourBox, m_value.hour());
    show(m_minuteBox, m_value.minute());
}

bool TimeEntryCombo::readValue() {
    splitHourBox();
    for (QComboBox* box : {m_hourBox, m_minuteBox}) {
        if (!box->currentText().isEmpty() && !clamp(box))
            return false;
    }
    int hour = 0;
    int minute = 0;
    if (!m_hourBox->currentText().isEmpty())
        hour = boxNumber(m_hourBox);
    if (!m_minuteBox->currentText().isEmpty())
        minute = boxNumber(m_minuteBox);
    if (hour < 0 || minute < 0)
        return false;
    // 24 ends the day: a minute past it would become a time early in the day.
    if (hour == kLastHour)
        minute = 0;
    setValue(ScheduleTime(quint8(hour), quint8(minute), 0));
    return true;
}

void TimeEntryCombo::setHourRange(bool withTwentyFour) {
    if (withTwentyFour && m_hourBox->count() == kHourItems - 1)
        m_hourBox->addItem(QStringLiteral("24"));
    else if (!withTwentyFour && m_hourBox->count() == kHourItems)
        m_hourBox->removeItem(kHourItems - 1);
}

// Hours from 25 become 24, minutes from 60 become 59. A box that holds no number fails.
bool TimeEntryCombo::clamp(QComboBox* box) {
    if (box == m_hourBox)
        splitHourBox();
    const int number = boxNumber(box);
    if (number < 0)
        return false;
    const int limit = box == m_hourBox ? kLastHour : kMinuteItems - 1;
    if (number > limit)
        box->setEditText(QString::number(limit));
    return true;
}

void TimeEntryCombo::splitHourBox() {
    const std::optional<time_entry_text::HourMinute> time =
        time_entry_text::splitHourText(m_hourBox->currentText());
    if (!time || time->minute < 0)
        return;
    m_hourBox->setEditText(QString::number(time->hour));
    m_minuteBox->setEditText(QString::number(time->minute));
}

void TimeEntryCombo::moveTo(QComboBox* box) {
    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->selectAll();
}

bool TimeEntryCombo::handleKey(QComboBox* box, QKeyEvent* event) {
    QLineEdit* edit = box->lineEdit();
    const bool hour = box == m_hourBox;
    QComboBox* other = hour ? m_minuteBox : m_hourBox;
    const int key = event->key();
    // Tab stays inside the editor: it would otherwise move the list's cursor under it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        moveTo(other);
        return true;
    }
    const bool atEnd = !edit->hasSelectedText() && edit->cursorPosition() == edit->text().size();
    const bool atStart = !edit->hasSelectedText() && edit->cursorPosition() == 0;
    if ((hour && key == Qt::Key_Right && atEnd) || (!hour && key == Qt::Key_Left && atStart)) {
        moveTo(other);
        return true;
    }
    const QString typed = event->text();
    if (isSeparator(typed)) {
        if (hour)
            moveTo(m_minuteBox);
        return true;
    }
    // A digit no hour can take begins the minutes.
    if (hour && typed.size() == 1 && typed.at(0).isDigit() &&
        time_entry_text::digitStartsMinutes(textAfterTyping(edit, typed), kLastHour)) {
        m_minuteBox->setFocus(Qt::TabFocusReason);
        m_minuteBox->setEditText(typed);
        m_minuteBox->lineEdit()->deselect();
        m_minuteBox->lineEdit()->setCursorPosition(1);
        return true;
    }
    return false;
}

QComboBox* TimeEntryCombo::boxOf(QObject* watched) const {
    for (QComboBox* box : {m_hourBox, m_minuteBox}) {
        if (watched == box || watched == box->lineEdit())
            return box;
    }
    return nullptr;
}

bool TimeEntryCombo::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* box = boxOf(watched);
    if (box == nullptr)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // The box passes the keys it does not use on to its text: whichever sees a key
        // first, handleKey uses it up or leaves it alone.
        if (handleKey(box, keyEvent))
            return true;
        if (isEnter(key)) {
            // A box without a number keeps the focus and nothing is committed.
            if (!clamp(box) || !readValue()) {
                box->setFocus();
                return true;
            }
            if (m_onKey)
                m_onKey(key);
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (m_onKey)
                m_onKey(key);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        clamp(box);
        break;
    case QEvent::FocusIn:
        // A click places the cursor after the focus arrives: the selection follows it.
        if (watched == box->lineEdit() &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, box->lineEdit(), &QLineEdit::selectAll);
        break;
    case QEvent::MouseButtonDblClick:
        if (clamp(m_hourBox) && clamp(m_minuteBox) && readValue() && m_onDoubleClick)
            m_onDoubleClick();
        return true;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TimeEntryCombo::mousePressEvent(QMouseEvent* event) {
    m_dragStart = event->globalPosition().toPoint();
    m_dragOrigin = pos();
    m_dragging = true;
}

void TimeEntryCombo::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        move(m_dragOrigin + (event->globalPosition().toPoint() - m_dragStart));
}

void TimeEntryCombo::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
