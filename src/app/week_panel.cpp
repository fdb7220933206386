// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_panel.h"

#include "clock_follower.h"
#include "color_value.h"
#include "day_file_commands.h"
#include "usable_day_file.h"
#include "week_context.h"
#include "weekday.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// Builds a row of fixed-position buttons that open day files and keeps their state in step with
// the week and the clock. Clicks go out to the file commands and never change the marks
// themselves; those change when signals come back from the week and the clock follower. The
// enabled state of the weekday buttons is shared: refreshButtons() sets it from the week's files,
// and both the Today button and the open-weekday mark read it. markToday() has no signal connected
// here, so the owner has to call it when the date may have changed.
constexpr int buttonTop = 1;
constexpr int buttonHeight = 30;
constexpr int todayLeft = 4;
constexpr int todayWidth = 100;
// 4 + 100 + 20 = 124. Each weekday button starts 55 pixels after the one before it, so Saturday
// (index 6) starts at 124 + 6 * 55 = 454 and ends at 504.
constexpr int firstWeekdayLeft = todayLeft + todayWidth + 20;
constexpr int weekdayWidth = 50;
constexpr int weekdayGap = 5;
constexpr int markSize = 6;
constexpr quint32 todayMarkColor = 0xFF0000;  // blue
constexpr quint32 openedMarkColor = 0xFF00FF; // fuchsia

// The order is the weekday numbering, 0 for Sunday: the same index picks the button, its file and
// the weekday it opens.
const char* const weekdayButtonNames[7] = {"sundayButton",    "mondayButton",   "tuesdayButton",
                                           "wednesdayButton", "thursdayButton", "fridayButton",
                                           "saturdayButton"};

QWidget* makeMark(QWidget* parent, const char* name, quint32 color) {
    auto* mark = new QWidget(parent);
    mark->setObjectName(QLatin1String(name));
    // A plain QWidget paints its palette's Window colour only with this set; without it the mark
    // would be invisible.
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    mark->setPalette(palette);
    mark->resize(markSize, markSize);
    // Clicks on the mark belong to the button under it.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    return mark;
}

// The mark and the button must share a parent, because pos() is in the parent's coordinates.
// raise() keeps the mark above its sibling buttons.
void placeMark(QWidget* mark, const QWidget* button, int left, int top) {
    mark->move(button->pos() + QPoint(left, top));
    mark->show();
    mark->raise();
}

} // namespace

WeekPanel::WeekPanel(WeekContext& week, const ClockFollower& follower,
                     DayFileCommands& fileCommands, QWidget* parent)
    : QWidget(parent), m_week(week), m_follower(follower), m_fileCommands(fileCommands) {
    setObjectName(QStringLiteral("weekPanel"));
    setAutoFillBackground(true);

    m_todayButton = new QToolButton(this);
    m_todayButton->setObjectName(QStringLiteral("todayButton"));
    m_todayButton->setGeometry(todayLeft, buttonTop, todayWidth, buttonHeight);
    connect(m_todayButton, &QToolButton::clicked, this,
            [this] { m_fileCommands.openWeekday(m_follower.todayWeekday()); });
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(weekdayButtonNames[i]));
        button->setGeometry(firstWeekdayLeft + i * (weekdayWidth + weekdayGap), buttonTop,
                            weekdayWidth, buttonHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { m_fileCommands.openWeekday(i); });
        m_weekdayButtons[i] = button;
    }
    m_autoOpenCheckBox = new QCheckBox(this);
    m_autoOpenCheckBox->setObjectName(QStringLiteral("weekAutoOpenCheckBox"));
    // Hidden explicitly, so that showing the panel does not show the check box with it.
    m_autoOpenCheckBox->hide();
    // clicked, not toggled: setChecked() in showAutoOpen() then does not write the setting back to
    // the schedule.
    connect(m_autoOpenCheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { m_week.schedule().setAutoOpen(checked); });
    m_todayMark = makeMark(this, "todayMark", todayMarkColor);
    m_openWeekdayMark = makeMark(this, "openWeekdayMark", openedMarkColor);

    connect(&week, &WeekContext::weekOpened, this, &WeekPanel::refreshButtons);
    connect(&week, &WeekContext::shownWeekdayChanged, this, &WeekPanel::markOpenWeekday);
    // Only switching off is handled here; the buttons come back through refreshButtons() when a
    // week is opened.
    connect(&week, &WeekContext::weeklyModeChanged, this, [this](bool on) {
        if (!on)
            disableButtons();
    });
    connect(&fileCommands, &DayFileCommands::weekdayUnavailable, this,
            [this](int weekday) { m_weekdayButtons[weekday]->setEnabled(false); });
    connect(&follower, &ClockFollower::followedDayChanged, this, &WeekPanel::showOtherWeekday);
    // Comes last because it uses the buttons and the today mark made above.
    refreshButtons();
}

void WeekPanel::refreshButtons() {
    for (int i = 0; i < 7; ++i) {
        const QString path = m_week.schedule().dayFile(i);
        m_weekdayButtons[i]->setEnabled(isUsableDayFile(path));
        m_weekdayButtons[i]->setToolTip(path);
    }
    m_todayButton->setEnabled(m_weekdayButtons[m_follower.todayWeekday()]->isEnabled());
    // Forgetting the weekday makes markToday() place the mark again instead of returning early.
    m_todayMarkedWeekday = -1;
    markToday();
}

void WeekPanel::disableButtons() {
    for (QPushButton* button : m_weekdayButtons)
        button->setEnabled(false);
    m_todayButton->setEnabled(false);
}

void WeekPanel::markOpenWeekday(int weekday) {
    // The range check comes first, so a weekday outside 0 to 6 hides the mark and never indexes
    // the array. At 4 pixels from the top, the mark leaves room for the today mark at 20 on the
    // same button.
    if (weekday >= 0 && weekday < 7 && m_weekdayButtons[weekday]->isEnabled())
        placeMark(m_openWeekdayMark, m_weekdayButtons[weekday], 4, 4);
    else
        m_openWeekdayMark->hide();
}

void WeekPanel::markToday() {
    const int today = m_follower.todayWeekday();
    // isHidden() tells whether the mark itself was hidden; isVisible() would also be false while
    // the panel is not on screen.
    if (today == m_todayMarkedWeekday && !m_todayMark->isHidden())
        return;
    placeMark(m_todayMark, m_weekdayButtons[today], 4, 20);
    m_todayMarkedWeekday = today;
}

// Every button's font is set on each call, so the emphasis of an earlier weekday goes away, and
// `other` false clears them all.
void WeekPanel::showOtherWeekday(bool other) {
    const int shown = m_week.shownWeekday();
    for (int i = 0; i < 7; ++i) {
        QFont font = m_weekdayButtons[i]->font();
        font.setBold(other && i == shown);
        font.setUnderline(other && i == shown);
        m_weekdayButtons[i]->setFont(font);
    }
}

void WeekPanel::showAutoOpen() {
    m_autoOpenCheckBox->setChecked(m_week.schedule().autoOpen());
}

void WeekPanel::retranslate() {
    for (int i = 0; i < 7; ++i)
        m_weekdayButtons[i]->setText(weekday::caption(i));
}
