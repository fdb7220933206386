#include "calendar_view.h"

#include "clock.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {
constexpr int buttonHeight = 25;
}

CalendarView::CalendarView(const Clock* clock, QWidget* parent) : QFrame(parent), m_clock(clock) {
    setObjectName(QStringLiteral("calendarView"));
    monthCalendar = new QCalendarWidget(this);
    monthCalendar->setObjectName(QStringLiteral("monthCalendar"));
    monthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    todayButton = new QPushButton(QStringLiteral("今日"), this);
    todayButton->setObjectName(QStringLiteral("todayButton"));
    connect(todayButton, &QPushButton::clicked, this, &CalendarView::showToday);
    m_fontSize = font().pointSize();
    layoutControls();
}

void CalendarView::setFontSize(int pointSize) {
    if (pointSize == m_fontSize)
        return;
    m_fontSize = pointSize;
    for (QWidget* widget :
         {static_cast<QWidget*>(monthCalendar), static_cast<QWidget*>(todayButton)}) {
        QFont font = widget->font();
        font.setPointSize(pointSize);
        widget->setFont(font);
    }
    layoutControls();
}

void CalendarView::setWidthLimit(int width) {
    if (width == m_widthLimit)
        return;
    m_widthLimit = width;
    layoutControls();
}

void CalendarView::layoutControls() {
    QSize calendar = monthCalendar->sizeHint();
    if (m_widthLimit > 0)
        calendar.setWidth(qMin(calendar.width(), m_widthLimit));
    monthCalendar->setGeometry(0, 0, calendar.width(), calendar.height());
    todayButton->setGeometry(0, calendar.height(), calendar.width(), buttonHeight);
    resize(calendar.width(), calendar.height() + buttonHeight);
    showToday();
}

void CalendarView::showToday() {
    const QDate today = m_clock ? m_clock->now().date() : QDate::currentDate();
    monthCalendar->setSelectedDate(today);
    monthCalendar->setCurrentPage(today.year(), today.month());
}
