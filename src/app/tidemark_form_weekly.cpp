// Week schedule files: the weekday panel, opening a week and its days, the two markers
// and the week schedule dialog commands.

#include "clock.h"
#include "color_value.h"
#include "file_log_on_menu.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "tidemark_form.h"
#include "usable_day_file.h"
#include "week_sch_cfg_dialog.h"
#include "week_sch_file.h"
#include "weekday.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int buttonTop = 1;
constexpr int buttonHeight = 30;
constexpr int todayLeft = 4;
constexpr int todayWidth = 100;
// 4 + 100 + 20 puts the first weekday button at 124. The next ones follow every 55 pixels, so the
// seventh starts at 454 and ends at 504.
constexpr int firstWeekdayLeft = todayLeft + todayWidth + 20;
constexpr int weekdayWidth = 50;
constexpr int weekdayGap = 5;
constexpr int markSize = 6;
// Blue is in the highest byte and red in the lowest, the reverse of the usual RGB order.
// toQColor() does the conversion.
constexpr quint32 todayMarkColor = 0xFF0000;  // blue
constexpr quint32 openedMarkColor = 0xFF00FF; // fuchsia

// Index 0 is Sunday. The same index selects the button, its caption and the day file, so the order
// must not change on its own.
const char* const weekdayButtonNames[7] = {"WkSunButton", "WkMonButton", "WkTueButton",
                                           "WkWedButton", "WkThuButton", "WkFriButton",
                                           "WkSatButton"};

QWidget* makeMark(QWidget* parent, const char* name, quint32 color) {
    auto* mark = new QWidget(parent);
    mark->setObjectName(QLatin1String(name));
    // A plain child QWidget does not paint a background of its own; without this the palette
    // colour set below would not show.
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

// pos() is relative to the button's parent, so the mark and the button must share one, here
// WeekPanel. Raising the mark keeps the button from covering it.
void placeMark(QWidget* mark, const QWidget* button, int left, int top) {
    mark->move(button->pos() + QPoint(left, top));
    mark->show();
    mark->raise();
}

} // namespace

// Creates the widgets of the weekday panel and the week menu commands. Positions, captions and
// enabled states come from setupWeekPanel(), which needs these widgets and so has to run later.
void TTidemarkForm::setupWeekCommands() {
    WkTodayButton = new QToolButton(WeekPanel);
    WkTodayButton->setObjectName(QStringLiteral("WkTodayButton"));
    // The weekday is worked out at the moment of the click, so the button stays right when the
    // program runs past midnight.
    connect(WkTodayButton, &QToolButton::clicked, this,
            [this] { openWeekday(todayWeekday(), weekConfig); });
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(WeekPanel);
        button->setObjectName(QLatin1String(weekdayButtonNames[i]));
        connect(button, &QPushButton::clicked, this, [this, i] { openWeekday(i, weekConfig); });
        weekdayButtons[i] = button;
    }
    WeekSchFileOpenButton = new QToolButton(WeekPanel);
    WeekSchFileOpenButton->setObjectName(QStringLiteral("WeekSchFileOpenButton"));
    WeekSchFileOpenButton->setText(QStringLiteral("週間スケジュール"));
    WeekSchFileOpenButton->setLayoutDirection(Qt::RightToLeft);
    WkAutoOpenCheckBox = new QCheckBox(QStringLiteral("起動時読込み"), WeekPanel);
    WkAutoOpenCheckBox->setObjectName(QStringLiteral("WkAutoOpenCheckBox"));
    WkAutoOpenCheckBox->hide();
    // clicked comes from the user and not from setChecked(), so setWeekAutoOpen() can set the box
    // without being called again.
    connect(WkAutoOpenCheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { setWeekAutoOpen(checked, true); });
    TodayIndImage = makeMark(WeekPanel, "TodayIndImage", todayMarkColor);
    WeekOpnIndImage = makeMark(WeekPanel, "WeekOpnIndImage", openedMarkColor);

    OptWkSchConfig =
        addAction(WEEK_Menu, "OptWkSchConfig", QStringLiteral("週間スケジュール作成(&W)"));
    connect(OptWkSchConfig, &QAction::triggered, this, &TTidemarkForm::openWeekDialog);
    OptWkSchAuto =
        addAction(nullptr, "OptWkSchAuto", QStringLiteral("起動時読込ファイル設定(&O)..."));
    connect(OptWkSchAuto, &QAction::triggered, this, &TTidemarkForm::OptWkSchAutoExecute);
}

void TTidemarkForm::setupWeekPanel() {
    WeekSchFileOpenButton->hide();
    WkTodayButton->setGeometry(todayLeft, buttonTop, todayWidth, buttonHeight);
    WkTodayButton->setText(language == 1 ? QStringLiteral("TODAY") : QStringLiteral("今日"));
    for (int i = 0; i < 7; ++i) {
        weekdayButtons[i]->setGeometry(firstWeekdayLeft + i * (weekdayWidth + weekdayGap),
                                       buttonTop, weekdayWidth, buttonHeight);
        weekdayButtons[i]->setText(weekday::caption(i, language));
    }
    refreshWeekButtons(weekConfig);
    WeekOpnIndImage->hide();
}

int TTidemarkForm::todayWeekday() const {
    return weekday::indexOf(services.clock->now().date());
}

void TTidemarkForm::refreshWeekButtons(const JWeekSchConfig& config) {
    for (int i = 0; i < 7; ++i) {
        const QString path = config.dayFile(i);
        weekdayButtons[i]->setEnabled(isUsableDayFile(path));
        weekdayButtons[i]->setToolTip(path);
    }
    // Copies the state of today's weekday button, so it has to follow the loop that sets those
    // states.
    WkTodayButton->setEnabled(weekdayButtons[todayWeekday()]->isEnabled());
    // No weekday has index -1, so markToday() cannot take its shortcut and places the mark anew.
    todayMarkedWeekday = -1;
    markToday();
}

void TTidemarkForm::disableWeekButtons() {
    for (QPushButton* button : weekdayButtons)
        button->setEnabled(false);
    WkTodayButton->setEnabled(false);
}

// Marks the weekday whose schedule is open. Any index outside 0 to 6, or a disabled button, hides
// the mark and stores 7 for no day.
void TTidemarkForm::markOpenWeekday(int weekday) {
    if (weekday >= 0 && weekday < 7 && weekdayButtons[weekday]->isEnabled()) {
        placeMark(WeekOpnIndImage, weekdayButtons[weekday], 4, 4);
        openedWeekday = weekday;
    } else {
        WeekOpnIndImage->hide();
        openedWeekday = 7;
    }
}

void TTidemarkForm::markToday() {
    const int today = todayWeekday();
    // isHidden() asks whether the mark itself was hidden. isVisible() would also be false while
    // the whole panel is hidden, and the mark would be placed again on each call.
    if (today == todayMarkedWeekday && !TodayIndImage->isHidden())
        return;
    // The offset 4, 20 puts this mark below the one for the open day at 4, 4. Both are 6 pixels
    // high, so they fit on one button without overlapping.
    placeMark(TodayIndImage, weekdayButtons[today], 4, 20);
    todayMarkedWeekday = today;
}

void TTidemarkForm::setWeeklyMode(bool on) {
    weeklyMode = on;
    // The weekly display item of the View menu follows the mode.
    if (auto* item = findChild<QAction*>(QStringLiteral("ViewTypeWeekly"))) {
        item->setChecked(on);
        // The item is enabled on the first switch to weekly mode and stays so afterwards, which
        // lets the user come back to the week from a single day.
        if (on)
            item->setEnabled(true);
    }
    if (!on)
        disableWeekButtons();
}

// fromCheckBox is true when the user clicked the box, which then already shows the new value.
// Other callers need the box updated.
void TTidemarkForm::setWeekAutoOpen(bool on, bool fromCheckBox) {
    weekConfig.setAutoOpen(on);
    if (!fromCheckBox)
        WkAutoOpenCheckBox->setChecked(on);
}

void TTidemarkForm::applyWeekSettings() {
    setWeekAutoOpen(weekConfig.autoOpen(), false);
}

// Reads a week file, takes over its day files and opens today's schedule. True means that the week
// file was read; today's schedule may still have failed to open.
bool TTidemarkForm::openWeekFile(const QString& path, bool addToRecent) {
    if (!QFileInfo::exists(path)) {
        showFileError(kMsgFileMissing, path);
        return false;
    }
    JWeekSchFile file(services.prompter);
    file.setLanguage(language);
    file.setPath(path);
    if (addToRecent)
        recentFiles->add(path);
    weekFilePath = path;
    const JWeekSchConfig* read = file.read();
    if (read == nullptr) {
        showFileError(file.lastError(), path);
        return false;
    }
    // The auto-open setting belongs to the settings, not to the week file.
    const bool autoOpen = weekConfig.autoOpen();
    weekConfig.copyFrom(*read);
    weekConfig.setAutoOpen(autoOpen);
    // Must come before openWeekday(), because markOpenWeekday() marks only a button that is
    // enabled.
    refreshWeekButtons(weekConfig);
    openedWeekday = todayWeekday();
    openWeekday(openedWeekday, weekConfig);
    return true;
}

bool TTidemarkForm::openWeekday(int i, const JWeekSchConfig& config) {
    if (i < 0 || i >= 7 || config.dayFile(i).isEmpty())
        return false;
    // The user can keep the current schedule at either step: by staying in scheduling, or by
    // cancelling the question about unsaved changes. The file is opened only after both.
    if (!leaveSchedulingForFile() || askSaveChanges() == AnswerCancel)
        return false;
    const bool opened = openScheduleFile(config.dayFile(i), false);
    if (opened)
        markOpenWeekday(i);
    else
        weekdayButtons[i]->setEnabled(false);
    return opened;
}

void TTidemarkForm::openWeekDialog() {
    TJWeekSchCfgDialog dialog(language, services.prompter, services.fileDialogs, this);
    // The current week is loaded into the dialog only if its file still passes as a week file;
    // otherwise the dialog starts without it.
    if (!weekFilePath.isEmpty() && JWeekSchFile().isWeekFile(weekFilePath))
        dialog.loadWeekFile(weekFilePath);
    dialog.exec();
    weekFilePath = dialog.fileName();
}

void TTidemarkForm::OptWkSchAutoExecute() {
    TJWeekSchCfgDialog dialog(language, services.prompter, services.fileDialogs, this);
    // Nothing is taken over unless the dialog was accepted and a day was chosen. Then all seven
    // entries are replaced, including those the dialog leaves empty.
    if (dialog.exec() == QDialog::Accepted && dialog.dayWasChosen())
        for (int i = 0; i < 7; ++i)
            weekConfig.setDayFile(i, dialog.dayFile(i));
    setWeekAutoOpen(weekConfig.autoOpen(), false);
}
