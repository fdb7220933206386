/*
 * Lets the user put together a week schedule file by choosing a schedule file for each weekday.
 * Tool buttons and popup menu share the same actions, which lead to the command methods; new paths
 * go through setDay(), which keeps dayFiles_ and the row's box in step. Choosing a day sets
 * changed_ and clears saved_, and a successful write sets saved_ again. Closing goes through
 * done(), where FormClose() may ask about unsaved choices and start a save itself; closing_ is set
 * meanwhile, so the done() inside that save has no effect.
 */
#include "week_sch_cfg_dialog.h"

#include "file_dialogs.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "usable_day_file.h"
#include "week_sch_file.h"
#include "weekday.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Fixed pixel layout: rowWidth is listPanelWidth less rowLeft on both sides, 369 - 16 = 353, and a
// pitch of 26 leaves 4 pixels between rows of height 22.
constexpr int menuPanelHeight = 30;
constexpr int listPanelWidth = 369;
constexpr int rowLeft = 8;
constexpr int rowWidth = 353;
constexpr int rowHeight = 22;
constexpr int rowPitch = 26;
constexpr int firstRowTop = 48;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;

const char* const dayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Language 1 gives English and any other value Japanese. Two semicolons separate the filters, as
// Qt expects.
QString weekFilter(int language) {
    return language == 1
               ? QStringLiteral("Week Schedule File (*.dtw);;All Files (*)")
               : QStringLiteral("週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)");
}

QString dayFilter(int language) {
    return language == 1 ? QStringLiteral("Schedule File (*.dts);;All Files (*)")
                         : QStringLiteral("スケジュール・ファイル (*.dts);;すべてのファイル (*)");
}

QString controlName(const char* day, const char* suffix) {
    return QLatin1String(day) + QLatin1String(suffix);
}

// Keys that move focus, close the dialog or only modify another key are not typing.
bool isTypingKey(const QKeyEvent* key) {
    // Modifier keys arrive as key presses of their own, so without these cases just holding Shift
    // would bring up the message. Return and Enter must get through to press the default button.
    // Arrow keys and Delete are not listed and count as typing.
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

} // namespace

QString appendWeekSchFileExtension(const QString& path) {
    // The suffix is what follows the last dot: "week" becomes "week.dtw", while "week.v2" has the
    // suffix "v2" and stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".dtw") : path;
}

TJWeekSchCfgDialog::TJWeekSchCfgDialog(int language, Prompter* prompter, FileDialogs* fileDialogs,
                                       QWidget* parent)
    : QDialog(parent), language_(language), prompter_(prompter), fileDialogs_(fileDialogs) {
    setObjectName(QStringLiteral("TJWeekSchCfgDialog"));
    setWindowTitle(language == 1 ? QStringLiteral("Create Weekly Schedule")
                                 : QStringLiteral("週間スケジュール作成"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    buildControls();
}

void TJWeekSchCfgDialog::buildControls() {
    NewWeekSch = new QAction(QStringLiteral("新規作成"), this);
    NewWeekSch->setObjectName(QStringLiteral("NewWeekSch"));
    OpenWeekSch = new QAction(QStringLiteral("開く"), this);
    OpenWeekSch->setObjectName(QStringLiteral("OpenWeekSch"));
    Save = new QAction(QStringLiteral("上書き保存"), this);
    Save->setObjectName(QStringLiteral("Save"));
    Save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    SaveAs = new QAction(QStringLiteral("名前を付けて保存"), this);
    SaveAs->setObjectName(QStringLiteral("SaveAs"));
    // Adding the actions to the dialog ties Ctrl+S to the window itself, not just to the tool
    // button that shows the action.
    addActions({NewWeekSch, OpenWeekSch, Save, SaveAs});
    connect(NewWeekSch, &QAction::triggered, this, &TJWeekSchCfgDialog::NewWeekSchExecute);
    connect(OpenWeekSch, &QAction::triggered, this, &TJWeekSchCfgDialog::OpenWeekSchExecute);
    connect(Save, &QAction::triggered, this, &TJWeekSchCfgDialog::SaveExecute);
    connect(SaveAs, &QAction::triggered, this, &TJWeekSchCfgDialog::SaveAsExecute);
    NewWeekSch->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    OpenWeekSch->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SaveAs->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));

    MenuPanel = new QWidget(this);
    MenuPanel->setObjectName(QStringLiteral("MenuPanel"));
    MenuPanel->setGeometry(0, 0, listPanelWidth, menuPanelHeight);
    // Each pair holds the address of a member pointer, so the loop can create a button and store
    // it in its member. speedNames must list the names in the same order.
    const std::pair<QToolButton**, QAction*> speedButtons[] = {{&NewWeekSchButton, NewWeekSch},
                                                               {&OpenWeekSchButton, OpenWeekSch},
                                                               {&SpeedButton3, Save},
                                                               {&SpeedButton1, SaveAs}};
    const char* const speedNames[] = {"NewWeekSchButton", "OpenWeekSchButton", "SpeedButton3",
                                      "SpeedButton1"};
    int left = 2;
    for (int k = 0; k < 4; ++k) {
        auto* button = new QToolButton(MenuPanel);
        button->setObjectName(QLatin1String(speedNames[k]));
        button->setAutoRaise(true);
        // The default action supplies the icon and text, and a click triggers it, so the button
        // needs no connection of its own.
        button->setDefaultAction(speedButtons[k].second);
        button->setGeometry(left, 2, 26, 26);
        left += 28;
        *speedButtons[k].first = button;
    }

    // Not on any button; the tool strip offers it on a right click.
    OpenPopupMenu = new QMenu(this);
    OpenPopupMenu->setObjectName(QStringLiteral("OpenPopupMenu"));
    OpenPopupMenu->addAction(NewWeekSch);
    OpenPopupMenu->addAction(OpenWeekSch);
    QAction* autoRead =
        OpenPopupMenu->addAction(QStringLiteral("起動時読込週間スケジュール ファイルを開く(&W)"));
    autoRead->setObjectName(QStringLiteral("W1"));
    connect(autoRead, &QAction::triggered, this, &TJWeekSchCfgDialog::OpenAutoRdWeekSchExecute);
    OpenPopupMenu->addAction(Save);
    OpenPopupMenu->addAction(SaveAs);
    QAction* closeDialog = OpenPopupMenu->addAction(QStringLiteral("閉じる"));
    closeDialog->setObjectName(QStringLiteral("CloseDialog"));
    connect(closeDialog, &QAction::triggered, this, &QDialog::reject);
    MenuPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MenuPanel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { OpenPopupMenu->popup(MenuPanel->mapToGlobal(at)); });

    WeekSchListPanel = new QWidget(this);
    WeekSchListPanel->setObjectName(QStringLiteral("WeekSchListPanel"));
    Label1 = new QLabel(QStringLiteral("週間スケジュール ファイル"), WeekSchListPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rowLeft, 6, rowWidth, 16);
    FileNameEdit = new QLineEdit(WeekSchListPanel);
    FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    FileNameEdit->setReadOnly(true);
    FileNameEdit->setFrame(false);
    FileNameEdit->setFocusPolicy(Qt::NoFocus);
    FileNameEdit->setGeometry(rowLeft, 24, rowWidth, 18);

    for (int i = 0; i < 7; ++i) {
        auto* panel = new QWidget(WeekSchListPanel);
        panel->setObjectName(controlName("Panel", dayNames[i]));
        // Sunday's row lies at 48, Monday's at 74 and Saturday's at 48 + 6 * 26 = 204.
        panel->setGeometry(rowLeft, firstRowTop + i * rowPitch, rowWidth, rowHeight);
        auto* label = new QLabel(weekday::caption(i, language_), panel);
        label->setObjectName(controlName(dayNames[i], "Label"));
        label->setGeometry(0, 0, 32, rowHeight);
        label->setAlignment(Qt::AlignCenter);
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(controlName(dayNames[i], "FileNameEdit"));
        edit->setReadOnly(true);
        edit->setGeometry(36, 0, 260, rowHeight);
        // A read-only box still takes the focus and receives key presses, which is what lets
        // eventFilter() answer them.
        edit->installEventFilter(this);
        auto* button = new QToolButton(panel);
        button->setObjectName(controlName(dayNames[i], "OpenFileButton"));
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        button->setGeometry(300, 0, 24, rowHeight);
        connect(button, &QToolButton::clicked, this, [this, i] { openFileButtonClick(i); });
        dayPanels[i] = panel;
        dayLabels[i] = label;
        dayEdits[i] = edit;
        dayButtons[i] = button;
    }
    // 30 + 48 + 156 + 22 + 8 = 264, the end of Saturday's row plus a margin, in dialog
    // coordinates. The panel starts at 30 and is thus 234 high; with the buttons and a last margin
    // the dialog comes to 297.
    const int listBottom = menuPanelHeight + firstRowTop + 6 * rowPitch + rowHeight + 8;
    WeekSchListPanel->setGeometry(0, menuPanelHeight, listPanelWidth, listBottom - menuPanelHeight);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // Counted from the right edge, 8 pixels of margin per button: OK starts at 369 - 166 = 203 and
    // Cancel at 369 - 83 = 286.
    OKBtn->setGeometry(listPanelWidth - 2 * (buttonWidth + 8), listBottom, buttonWidth,
                       buttonHeight);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(listPanelWidth - (buttonWidth + 8), listBottom, buttonWidth,
                           buttonHeight);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(listPanelWidth, listBottom + buttonHeight + 8);
}

void TJWeekSchCfgDialog::showError(int code, const QString& path) {
    if (prompter_)
        prompter_->ask(message(kMsgErrorTitle, language_), fileErrorText(code, path, language_),
                       PromptButtons::Ok, PromptIcon::Error);
}

// The box shows the bare file name and the tooltip the full path, so the path to save must come
// from dayFiles_, not from the box. The changed and saved marks are left alone because loading and
// clearing use this method too.
void TJWeekSchCfgDialog::setDay(int i, const QString& path) {
    if (i < 0 || i > 6)
        return;
    dayFiles_.setDayFile(i, path);
    dayEdits[i]->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    dayEdits[i]->setToolTip(path);
}

void TJWeekSchCfgDialog::loadWeekFile(const QString& path) {
    if (path == fileName_)
        return;
    fileName_ = path;
    // An empty path clears the name alone and leaves the days, which is why NewWeekSchExecute()
    // empties them itself.
    if (path.isEmpty()) {
        FileNameEdit->clear();
    } else if (QFileInfo::exists(path)) {
        FileNameEdit->setText(QFileInfo(path).fileName());
        JWeekSchFile file(prompter_);
        file.setPath(path);
        // The config belongs to the local file object and ends with it, so its days are copied out
        // here. Empty days are copied as well and clear their rows.
        if (const JWeekSchConfig* week = file.read()) {
            for (int i = 0; i < 7; ++i)
                setDay(i, week->dayFile(i));
        } else {
            showError(file.lastError(), path);
        }
    } else {
        showError(kMsgFileMissing, path);
    }
    FileNameEdit->setToolTip(path);
}

void TJWeekSchCfgDialog::openFileButtonClick(int day) {
    if (day < 0 || day > 6 || !fileDialogs_)
        return;
    const QString path = fileDialogs_->openFileName(
        message(kMsgOpen, language_), dayFiles_.dayFile(day), dayFilter(language_), 0);
    if (!path.isEmpty()) {
        // A refused file leaves the day's former path and the marks unchanged.
        if (!isUsableDayFile(path)) {
            showError(kMsgDamagedFile, path);
        } else {
            setDay(day, path);
            changed_ = true;
            saved_ = false;
            dayChosen_ = true;
        }
    }
    // Brings the dialog back to the front after the file dialog or an error box, even when nothing
    // was chosen.
    raise();
    activateWindow();
}

bool TJWeekSchCfgDialog::eventFilter(QObject* watched, QEvent* event) {
    // The day boxes only show the chosen files: typing into one explains how to choose.
    if (event->type() == QEvent::KeyPress && isTypingKey(static_cast<QKeyEvent*>(event))) {
        for (QLineEdit* edit : dayEdits)
            if (watched == edit) {
                showError(kMsgSelectSoundFile);
                // Reporting the key as handled keeps it from the box.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TJWeekSchCfgDialog::NewWeekSchExecute() {
    // The days go first: loadWeekFile() returns at once when no week file is open, and otherwise
    // clears just the name.
    for (int i = 0; i < 7; ++i)
        setDay(i, QString());
    loadWeekFile(QString());
}

void TJWeekSchCfgDialog::OpenWeekSchExecute() {
    if (!fileDialogs_)
        return;
    const QString path = fileDialogs_->openFileName(message(kMsgOpen, language_), QString(),
                                                    weekFilter(language_), 0);
    if (path.isEmpty())
        return;
    // Tested before the call because loadWeekFile() makes the path the current file name before it
    // looks for the file.
    if (QFileInfo::exists(path))
        loadWeekFile(path);
    else
        showError(kMsgFileMissing, path);
}

void TJWeekSchCfgDialog::OpenAutoRdWeekSchExecute() {
    showError(kMsgNoAutoReadWeekFile);
}

bool TJWeekSchCfgDialog::saveTo(const QString& path) {
    JWeekSchFile file(prompter_);
    file.setLanguage(language_);
    file.setPath(path);
    // A failed write has been shown by the file routines; the choices stay unsaved so
    // closing still asks about them.
    if (file.write(dayFiles_) != kMsgNoError)
        return false;
    // changed_ stays set after a save; FormClose() tests saved_ first, so no question follows
    // until another day is chosen.
    saved_ = true;
    return true;
}

void TJWeekSchCfgDialog::SaveAsExecute() {
    if (!fileDialogs_)
        return;
    QString path = fileDialogs_->saveFileName(message(kMsgSaveAs, language_), fileName_,
                                              weekFilter(language_), 0);
    if (path.isEmpty())
        return;
    // The extension is added before the existence test, so the question concerns the file that
    // will be written: for "week" that is "week.dtw".
    path = appendWeekSchFileExtension(path);
    // Starting with Yes sends a new file, or a dialog without a prompter, straight to writing.
    int answer = AnswerYes;
    if (QFileInfo::exists(path) && prompter_)
        answer = prompter_->ask(message(kMsgErrorTitle, language_),
                                fileErrorText(kMsgReplaceQuestion, path, language_),
                                PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == AnswerCancel)
        return;
    // Yes writes and then closes. No writes nothing and asks for a rejected close, in which done()
    // may still put its own question. Cancel has already returned with the dialog open.
    if (answer == AnswerYes) {
        if (!saveTo(path))
            return;
        // The file just written becomes the one being edited, so whoever opened the
        // dialog learns its name.
        fileName_ = path;
        FileNameEdit->setText(QFileInfo(path).fileName());
        FileNameEdit->setToolTip(path);
        // saved_ is true by now, so FormClose() raises no question. If FormClose() started this
        // Save As, closing_ makes the call return at once and the outer done() closes with its own
        // result.
        done(Accepted);
    } else {
        done(Rejected);
    }
}

void TJWeekSchCfgDialog::SaveExecute() {
    // Without a file name there is nothing to overwrite, so Save turns into Save As, which closes
    // the dialog on success. Saving to a known file leaves it open.
    if (fileName_.isEmpty()) {
        SaveAsExecute();
        return;
    }
    // A week file that has disappeared since it was opened is reported, not created anew.
    if (!QFileInfo::exists(fileName_))
        showError(kMsgFileMissing, fileName_);
    else if (JWeekSchFile::isReadOnly(fileName_))
        showError(kMsgReadOnly, fileName_);
    else
        saveTo(fileName_);
}

bool TJWeekSchCfgDialog::FormClose() {
    // saved_ starts true and turns false with the first choice, so an untouched dialog closes
    // without a question.
    if (saved_ || !changed_)
        return true;
    // Without a prompter the answer counts as No: the dialog closes and the choices are not
    // written.
    const int answer =
        prompter_
            ? prompter_->ask(language_ == 1 ? QStringLiteral("Tidemark")
                                            : QStringLiteral("スケジューラー"),
                             language_ == 1 ? QStringLiteral("The week schedule has been changed. "
                                                             "Save the change?")
                                            : QStringLiteral("週間スケジュールが変更されています。"
                                                             "保存しますか？"),
                             PromptButtons::YesNoCancel, PromptIcon::Question)
            : int(AnswerNo);
    if (answer == AnswerCancel)
        return false;
    if (answer == AnswerYes) {
        closing_ = true;
        if (fileName_.isEmpty())
            SaveAsExecute();
        else
            SaveExecute();
        // Cleared before the return below; if it stayed set, done() would refuse every later
        // attempt to close.
        closing_ = false;
        // A cancelled Save As or a failed write keeps the dialog and the choices.
        if (!saved_)
            return false;
        changed_ = false;
    }
    return true;
}

void TJWeekSchCfgDialog::done(int result) {
    // QDialog's accept() and reject() both end in this virtual method, so returning here keeps the
    // dialog open with no result set.
    if (closing_ || !FormClose())
        return;
    QDialog::done(result);
}
