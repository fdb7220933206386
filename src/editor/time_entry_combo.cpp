#include "time_entry_combo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int kBoxWidth = 45;
constexpr int kBoxHeight = 24;
constexpr int kBoxTop = 8;
constexpr int kBoxLeft = 8;
constexpr int kSeparatorWidth = 25;
constexpr int kHourItems = 25; // "0" ... "24"
constexpr int kMinuteItems = 60;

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
    box->lineEdit()->setMaxLength(2);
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
    int hour = 0;
    int minute = 0;
    if (!m_hourBox->currentText().isEmpty())
        hour = boxNumber(m_hourBox);
    if (!m_minuteBox->currentText().isEmpty())
        minute = boxNumber(m_minuteBox);
    if (hour < 0 || minute < 0)
        return false;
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
    const int number = boxNumber(box);
    if (number < 0)
        return false;
    const int limit = box == m_hourBox ? 24 : 59;
    if (number > limit)
        box->setEditText(QString::number(limit));
    return true;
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
        const int key = static_cast<QKeyEvent*>(event)->key();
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
