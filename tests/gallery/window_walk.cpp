// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_walk.h"

#include "alarm_error_window.h"
#include "alarm_popup.h"
#include "conflict_dialog.h"
#include "default_item_names.h"
#include "help_book_window.h"
#include "help_contents.h"
#include "help_desktop_opener.h"
#include "main_window_fixture.h"
#include "message_box_prompter.h"
#include "message_catalogue.h"
#include "message_window.h"
#include "qt_color_picker.h"
#include "removal_window.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "test_language.h"
#include "week_schedule_file.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The user's own texts of the walk's day, in its language.
struct DayTexts {
    // Both file names go through f.path() in writeFiles(), so they carry no directory of their own
    // here.
    QString fileName;
    QString weekFileName;
    QString title;
    QString memo;
};

// Every language but Japanese gets the English texts, so a further interface language needs its
// own branch here to be walked with matching names.
DayTexts dayTexts(int language) {
    if (language == kLanguageJapanese)
        return {u"平日.dts"_qs, u"週間.dtw"_qs, u"平日"_qs, u"正午までに報告書"_qs};
    return {u"weekday.dts"_qs, u"week.dtw"_qs, u"Weekday"_qs, u"Report due at noon"_qs};
}

// A weekday of the default item names in the interface language.
DayPlan galleryDay(const QString& memo) {
    struct Item {
        int name; // index into DefaultItemNames
        // Counted in minutes from midnight; 450 is 07:30.
        int startMinutes;
        int minutes;
    };
    // Each item starts where the one before it ends, and the last reaches 1260 + 180 = 1440, so
    // the day is full without a gap. Name 10 comes twice, from 07:30 to 12:00 and from 13:00 to
    // 17:30; alarms() sets its clock by these ends, so a change here has to be followed there.
    const Item items[] = {{2, 0, 390},   {1, 390, 30},   {3, 420, 30},  {10, 450, 270},
                          {4, 720, 60},  {10, 780, 270}, {7, 1050, 60}, {5, 1110, 60},
                          {9, 1170, 90}, {0, 1260, 180}};
    DayPlan plan;
    for (const Item& item : items) {
        ScheduleFrame frame;
        // 1170 minutes become 19:30:00, by 1170 / 60 = 19 and 1170 % 60 = 30; the duration is
        // split the same way.
        frame.setStart(
            ScheduleTime(quint8(item.startMinutes / 60), quint8(item.startMinutes % 60), 0));
        frame.setDuration(ScheduleTime(quint8(item.minutes / 60), quint8(item.minutes % 60), 0));
        frame.setName(DefaultItemNames[item.name].name());
        frame.setColor(DefaultItemNames[item.name].color);
        // The name alone would match two items, so the start is tested too and only the 07:30 one
        // gets the memo.
        if (item.name == 10 && item.startMinutes == 450)
            frame.setMemo(memo);
        plan.append(frame);
    }
    return plan;
}

// One run through the program on a single main window. The steps are not independent: each starts
// from the view, mode and clock that the one before left, so their order in run() matters.
class Walk {
public:
    Walk(int language, const WindowVisit& visit) : texts(dayTexts(language)), visit(visit) {}

    QStringList run();

private:
    // Handling one event can post others, such as layout requests and repaints, so a single pass
    // could leave a window half laid out; three rounds let these follow-ups run.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // Events are settled before the check, so a window that a queued event brings up still counts.
    // A null pointer is accepted and recorded as missing, which lets callers pass the result of a
    // search straight in.
    void show(const QString& name, QWidget* window) {
        settle();
        if (window == nullptr || !window->isVisible()) {
            missing << name;
            return;
        }
        visit(name, window);
    }
    // Runs `open`, which waits on a modal dialog; the dialog is visited once it is up and
    // then dismissed.
    void showModal(const QString& name, const std::function<void()>& open,
                   const std::function<void(QWidget*)>& dismiss = nullptr);
    void showMenu(const QString& name, QMenu* menu, QPoint at);
    void writeFiles();
    void mainWindowViews();
    void menus();
    void dialogs();
    void alarms();
    void schedulingAndSkin();

    DayTexts texts;
    WindowVisit visit;
    QStringList missing;
    MainWindowFixture f;
    // Null until run() has called f.start(); the steps dereference it without a check and must
    // come after that.
    MainWindow* window = nullptr;
    // Both paths are filled by writeFiles() and read by mainWindowViews().
    QString dayPath;
    QString weekPath;
};

void Walk::showModal(const QString& name, const std::function<void()>& open,
                     const std::function<void(QWidget*)>& dismiss) {
    bool seen = false;
    QTimer poll;
    // open() does not return while its dialog is up, so the visit has to happen inside the
    // dialog's own event loop; a timer still fires there, every 20 ms.
    poll.setInterval(20);
    // Any further dialog the answer brings is dismissed too, so the walk never waits.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        // Only the first dialog is visited under `name`; later ticks just dismiss whatever is
        // still up.
        if (!seen) {
            seen = true;
            show(name, modal);
            // A custom answer gets until the next tick to take effect. If a modal dialog is still
            // active then, the code below rejects it.
            if (dismiss) {
                dismiss(modal);
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    poll.stop();
    // No tick found a modal dialog, for instance because open() returned without showing one.
    if (!seen)
        missing << name;
}

void Walk::showMenu(const QString& name, QMenu* menu, QPoint at) {
    // popup() returns at once, unlike exec(), so a menu needs no timer to be visited.
    menu->popup(at);
    show(name, menu);
    menu->hide();
}

void Walk::writeFiles() {
    ScheduleFile day;
    dayPath = f.path(texts.fileName);
    day.setPath(dayPath);
    day.setTitle(texts.title);
    day.setSaveFlags(0);
    day.write(galleryDay(texts.memo));

    WeekSchedule week;
    // Days 1 to 5 are Monday to Friday and share one file; days 0 and 6 stay unset.
    for (int weekday = 1; weekday <= 5; ++weekday)
        week.setDayFile(weekday, dayPath);
    WeekScheduleFile weekFile;
    weekPath = f.path(texts.weekFileName);
    weekFile.setPath(weekPath);
    weekFile.write(week);
}

void Walk::mainWindowViews() {
    MainWindowTestSeam s(*window);
    s.openScheduleFile(dayPath, true);
    s.tick();
    show(QStringLiteral("01-list-view"), window);
    s.views().selectView(ViewType::Pie);
    show(QStringLiteral("02-pie-view"), window);
    s.views().selectView(ViewType::Timeline);
    show(QStringLiteral("03-timeline-view"), window);
    s.views().selectView(ViewType::DayCount);
    show(QStringLiteral("04-count-view"), window);

    s.openWeekFile(weekPath, true);
    s.tick();
    s.views().selectView(ViewType::List);
    show(QStringLiteral("05-weekly-panel"), window);
    s.views().selectView(ViewType::WeekCount);
    show(QStringLiteral("06-week-count-view"), window);
    s.views().selectView(ViewType::List);
}

void Walk::menus() {
    // popup() takes screen coordinates, hence the mapping from the window's own.
    const QPoint corner = window->mapToGlobal(QPoint(10, 30));
    // Only menus that are shown take a number, so the labels run on from 10 without holes.
    int n = 10;
    for (QAction* entry : window->menuBar()->actions()) {
        if (entry->menu() == nullptr || !entry->isVisible())
            continue;
        showMenu(QStringLiteral("%1-menu-%2").arg(n++).arg(entry->menu()->objectName()),
                 entry->menu(), corner);
    }
}

void Walk::schedulingAndSkin() {
    MainWindowTestSeam s(*window);
    s.enterSchedulingMode();
    show(QStringLiteral("20-scheduling-mode"), window);
    showMenu(QStringLiteral("21-menu-list"), named<QMenu>(*window, "listContextMenu"),
             window->mapToGlobal(QPoint(200, 200)));
    // A removed item leaves a gap: leaving the mode asks what to do about it.
    s.views().listView()->setCurrentCell(3, kColumnItem);
    named<QAction>(*window, "deleteItemAction")->trigger();
    showModal(
        QStringLiteral("22-conflict-dialog"), [&] { s.toggleSchedulingMode(); },
        [](QWidget* dialog) {
            named<QRadioButton>(*dialog, "cancelAndQuitRadio")->setChecked(true);
            named<QPushButton>(*dialog, "okButton")->click();
        });
    // Not a window, but reported in the same list, because the later steps expect the mode to be
    // over.
    if (s.isSchedulingMode())
        missing << QStringLiteral("the end of scheduling mode");

    s.views().selectView(ViewType::Pie);
    s.skinMode().enter();
    show(QStringLiteral("23-skin-mode"), window);
    showMenu(QStringLiteral("24-menu-skin"), named<QMenu>(*window, "skinContextMenu"),
             window->mapToGlobal(QPoint(40, 40)));
    named<QAction>(*window, "leaveSkinAction")->trigger();
    s.views().selectView(ViewType::List);
}

void Walk::dialogs() {
    // Builds the callback showModal() wants; the action is looked up by its object name only when
    // that callback runs.
    auto trigger = [this](const char* action) {
        return [this, action] { named<QAction>(*window, action)->trigger(); };
    };
    showModal(QStringLiteral("30-alarm-settings"), trigger("alarmSettingsAction"));
    showModal(QStringLiteral("31-week-schedule-dialog"), trigger("weekScheduleDialogAction"));
    showModal(QStringLiteral("32-about"), trigger("aboutAction"));
    showModal(QStringLiteral("33-publish-to-calendar"), trigger("publishAction"));
    showModal(QStringLiteral("34-print"), trigger("printAction"));
    showModal(QStringLiteral("35-printer-setup"), trigger("printerSetupAction"));
    showModal(QStringLiteral("36-page-setup"), trigger("pageSetupAction"));
    QtColorPicker colors(window);
    showModal(QStringLiteral("37-colour"), [&] { colors.pickColor(0x00FF00); });
    MessageBoxPrompter prompter(window);
    showModal(QStringLiteral("38-message-box"), [&] {
        prompter.ask(message(kMsgWarningTitle), message(kMsgSaveChangesQuestion),
                     PromptButtons::YesNoCancel, PromptIcon::Question);
    });

    ConflictDialog overDay(window);
    overDay.prepare(9, window->x() + 40, window->y() + 40);
    overDay.show();
    show(QStringLiteral("39-plan-check-over-24-hours"), &overDay);
    overDay.hide();

    MessageWindow* error = showAlarmError(window, kMsgSoundFileMissing);
    show(QStringLiteral("40-message-window"), error);
    if (error != nullptr)
        error->close();

    RemovalWindow removal(f.prompter);
    removal.show();
    show(QStringLiteral("41-removal-tool"), &removal);

    // The labels do not follow the order of the calls: 42 and 43 belong to alarms(), which runs
    // after this.
    showModal(QStringLiteral("44-insert-at"), trigger("insertAtAction"));
    // The book as a desktop without a browser gets it.
    HelpBookWindow* help =
        showHelpBookWindow(window, findHelpBook(helpBookLocations()), xdgOpenFailure(3));
    show(QStringLiteral("45-help-book"), help);
    help->close();
}

void Walk::alarms() {
    MainWindowTestSeam s(*window);
    setFiveMinuteAlarms(s.alarmSettings(), AlarmSettings::ByPopup);
    s.applyAlarmSettings();
    // The first work item ends at 12:00: its 5-minute alarm rings at 11:55.
    f.clock.setTime(QTime(11, 54, 58));
    // From 11:54:58 the clock steps to 11:54:59, 11:55:00 and 11:55:01, so the alarm's second gets
    // a tick of its own.
    for (int i = 0; i < 3; ++i) {
        f.clock.advanceSeconds(1);
        s.tick();
    }
    AlarmPopup* popup = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<AlarmPopup*>(top); found && found->isVisible())
            popup = found;
    show(QStringLiteral("42-alarm-popup"), popup);
    if (popup != nullptr)
        popup->close();

    // A sleep past lunch and most of the afternoon: one summary of what was skipped.
    f.clock.setTime(QTime(17, 27));
    // No tick ran between 11:55:01 and 17:27, so the first one here sees the whole jump at once.
    for (int i = 0; i < 3; ++i) {
        f.clock.advanceSeconds(1);
        s.tick();
    }
    show(QStringLiteral("43-missed-alarms"),
         window->findChild<MessageWindow*>(QStringLiteral("missedAlarmsWindow")));
    named<QAction>(*window, "stopSoundAction")->trigger();
}

QStringList Walk::run() {
    // Set before f.start(), so the program starts at this time. The date is a Wednesday, one of
    // the days the week file covers.
    f.clock.set(QDateTime(QDate(2026, 12, 16), QTime(9, 55)));
    writeFiles();
    window = &f.start();
    window->show();
    mainWindowViews();
    menus();
    schedulingAndSkin();
    dialogs();
    alarms();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window)
            top->close();
    f.stop();
    return missing;
}

} // namespace

QStringList walkEveryWindow(int language, const WindowVisit& visit) {
    // Must come before the Walk is built, since its fixture is constructed along with it.
    useLanguage(language);
    return Walk(language, visit).run();
}
