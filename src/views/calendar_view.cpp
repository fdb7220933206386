// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_view.h"

#include "clock.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QPushButton>
#include <QTextCharFormat>

#include <algorithm>

namespace {
constexpr int buttonHeight = 25;
}

CalendarView::CalendarView(const Clock* clock, QWidget* parent) : QFrame(parent), m_clock(clock) {
    setObjectName(QStringLiteral("calendarView"));
    monthCalendar = new QCalendarWidget(this);
    monthCalendar->setObjectName(QStringLiteral("monthCalendar"));
    monthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    todayButton = new QPushButton(this);
    todayButton->setObjectName(QStringLiteral("todayButton"));
    connect(todayButton, &QPushButton::clicked, this, &CalendarView::showToday);
    // setFontSize compares with this, so asking for the size the frame already has changes
    // nothing.
    m_fontSize = font().pointSize();
    retranslate();
}

void CalendarView::retranslate() {
    todayButton->setText(tr("Today"));
    // The calendar and its day grid, the Tab stop it hands the focus to.
    monthCalendar->setAccessibleName(tr("Calendar"));
    if (auto* days = monthCalendar->findChild<QAbstractItemView*>())
        days->setAccessibleName(tr("Calendar"));
    // Month and weekday names, and the first day of the week, of the interface language.
    const QLocale locale;
    monthCalendar->setLocale(locale);
    monthCalendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    layoutControls();
}

void CalendarView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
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

QSize CalendarView::calendarSizeHint() {
    // QCalendarWidget measures every day and month name for its hint; the layout asks for
    // it several times while the window is built, mostly with nothing changed.
    HintInputs inputs{
        monthCalendar->font(), monthCalendar->locale(), {monthCalendar->headerTextFormat()}};
    // The text formats carry fonts that affect the hint, so they belong to the cache key.
    // fitWeekdayHeader writes them after the hint is taken, so the layout that follows a changed
    // fit measures once more.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        inputs.formats.append(monthCalendar->weekdayTextFormat(Qt::DayOfWeek(day)));
    if (!m_hint.isValid() || !(inputs == m_hintInputs)) {
        m_hint = monthCalendar->sizeHint();
        m_hintInputs = std::move(inputs);
    }
    return m_hint;
}

void CalendarView::layoutControls() {
    QSize calendar = calendarSizeHint();
    if (m_widthLimit > 0)
        calendar.setWidth(qMin(calendar.width(), m_widthLimit));
    monthCalendar->setGeometry(0, 0, calendar.width(), calendar.height());
    fitWeekdayHeader(calendar.width());
    todayButton->setGeometry(0, calendar.height(), calendar.width(), buttonHeight);
    resize(calendar.width(), calendar.height() + buttonHeight);
    showToday();
}

void CalendarView::fitWeekdayHeader(int calendarWidth) {
    // Short weekday names ("Wed") are wider than the Japanese ones: a smaller face keeps each
    // whole in its column instead of cut to "W…".
    const QLocale locale = monthCalendar->locale();
    // Seven equal columns, less 6 pixels each: a 210-pixel calendar leaves 24 for a name.
    const int column = calendarWidth / 7 - 6;
    // Starts from the calendar's own font, not from the last fitted one, so the names can grow
    // again when the room or the language changes.
    QFont font = monthCalendar->font();
    const auto widest = [&locale](const QFontMetrics& metrics) {
        int width = 0;
        for (int day = 1; day <= 7; ++day)
            width = std::max(width,
                             metrics.horizontalAdvance(locale.dayName(day, QLocale::ShortFormat)));
        return width;
    };
    // Steps down by half a point until the widest name fits, 10 to 9.5 to 9, and gives up at 6
    // even if it does not.
    while (font.pointSizeF() > 6 && widest(QFontMetrics(font)) > column)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QTextCharFormat format = monthCalendar->weekdayTextFormat(Qt::DayOfWeek(day));
        format.setFont(font);
        monthCalendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
    QTextCharFormat header = monthCalendar->headerTextFormat();
    header.setFont(font);
    monthCalendar->setHeaderTextFormat(header);
}

void CalendarView::showToday() {
    // Without a clock the system date stands in.
    const QDate today = m_clock ? m_clock->now().date() : QDate::currentDate();
    monthCalendar->setSelectedDate(today);
    // Browsing to another month leaves the selected date alone, so the page has to be turned back
    // as well.
    monthCalendar->setCurrentPage(today.year(), today.month());
}
