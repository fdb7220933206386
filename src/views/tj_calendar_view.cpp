/*
 * Stacks a month calendar above a button that returns it to the current day, and sizes the frame
 * to fit both. Changes of font size or width limit go through layoutControls, which ends in
 * showToday, so they also reset the selected date and the page.
 */
#include "tj_calendar_view.h"

#include "clock.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {
constexpr int buttonHeight = 25;
}

TJCalendarView::TJCalendarView(const Clock* clock, QWidget* parent)
    : QFrame(parent), m_clock(clock) {
    setObjectName(QStringLiteral("TJCalendarView"));
    MonthCalendar = new QCalendarWidget(this);
    MonthCalendar->setObjectName(QStringLiteral("MonthCalendar"));
    MonthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    ButtonToday = new QPushButton(QStringLiteral("今日"), this);
    ButtonToday->setObjectName(QStringLiteral("ButtonToday"));
    connect(ButtonToday, &QPushButton::clicked, this, &TJCalendarView::showToday);
    // pointSize() is -1 for a font sized in pixels.
    m_fontSize = font().pointSize();
    layoutControls();
}

void TJCalendarView::setFontSize(int pointSize) {
    if (pointSize == m_fontSize)
        return;
    m_fontSize = pointSize;
    for (QWidget* widget :
         {static_cast<QWidget*>(MonthCalendar), static_cast<QWidget*>(ButtonToday)}) {
        QFont font = widget->font();
        font.setPointSize(pointSize);
        widget->setFont(font);
    }
    layoutControls();
}

void TJCalendarView::setWidthLimit(int width) {
    if (width == m_widthLimit)
        return;
    m_widthLimit = width;
    layoutControls();
}

void TJCalendarView::layoutControls() {
    QSize calendar = MonthCalendar->sizeHint();
    // Zero or less means no limit. A limit of 200 cuts a hint of 250 to 200 but leaves 180 alone.
    if (m_widthLimit > 0)
        calendar.setWidth(qMin(calendar.width(), m_widthLimit));
    MonthCalendar->setGeometry(0, 0, calendar.width(), calendar.height());
    ButtonToday->setGeometry(0, calendar.height(), calendar.width(), buttonHeight);
    resize(calendar.width(), calendar.height() + buttonHeight);
    showToday();
}

void TJCalendarView::showToday() {
    const QDate today = m_clock ? m_clock->now().date() : QDate::currentDate();
    MonthCalendar->setSelectedDate(today);
    // Selecting a date that is already selected does not turn the page back after the user has
    // browsed away.
    MonthCalendar->setCurrentPage(today.year(), today.month());
}
