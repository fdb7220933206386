// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conflict_blink_cells.h"
#include "conflict_chooser.h"
#include "day_plan.h"
#include "edit_log.h"
#include "scheduling_session.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <optional>

class ColorPicker;
class MemoPanel;
class ItemNamePool;
class TimeEntryCombo;
class ListTimeMarker;
class Prompter;
class QTimer;
#include <QMenu>
class ScheduleCellDelegate;

// The six-column list of one day. Rows are numbered as the user sees them: row 0 is the
// title row and frame i is shown in row i + 1. Outside scheduling mode the list shows the
// plan its owner gives it; in scheduling mode it edits the session's working copy cell by
// cell, and the session tells whoever listens after every change.
class ScheduleList : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kWholePlan = SchedulingSession::kWholePlan;
    static constexpr int kRowHeight = 24;
    static constexpr int kMinWidth = 380;
    static constexpr int kMinMemoWidth = 100;

    explicit ScheduleList(QWidget* parent = nullptr);
    ~ScheduleList() override;

    // Layout, titles and row count (title row included); called once after creation.
    void setupGrid(int rows);
    // Rows for a plan of n frames: every frame gets a row and the grid fills the list's height.
    int rowsFor(int frameCount) const;
    int gridRowCount() const { return rowCount() + 1; }
    void setGridRowCount(int rows);
    // At least kMinWidth; the memo column takes the rest.
    void setListWidth(int width);
    // At most the height of all rows.
    void setListHeight(int height);

    // The plan shown outside scheduling mode (not owned); refills when it changes.
    void setViewPlan(const DayPlan* plan);
    const DayPlan* viewPlan() const { return m_viewPlan; }
    // The session whose working copy the list edits in scheduling mode (not owned); set
    // before editing begins.
    void setSession(SchedulingSession* session);
    // The working copy while editing, else the view plan.
    const DayPlan* planInUse() const;
    // The frame shown in a row, or nullptr for the title row and unused slots.
    const ScheduleFrame* frameAtRow(int row) const;
    void fill();
    void homeCursor();
    // The current cell: row 0 when none.
    int cursorRow() const;
    int cursorColumn() const;
    void moveCursorTo(int row, int col);
    int currentFrameIndex() const;
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    // A cell's rectangle in the list's coordinates; empty when it is out of view.
    QRect cellRect(int row, int col) const;

    using EditsVerdict = ::EditsVerdict;
    // Scheduling mode of the list: on begins the session on a working copy; off runs the
    // validator, then commits, drops or stays, and ends the session unless it stays.
    void setEditing(bool on);
    // Leaves scheduling mode as setEditing(false) does and tells what became of the edits.
    EditsVerdict finishEditing();
    bool isEditing() const { return m_editing; }
    DayPlan* workPlan() const { return m_session != nullptr ? m_session->workPlan() : nullptr; }
    bool isDirty() const { return m_session != nullptr && m_session->isDirty(); }
    void markChanged(int index);
    void clearChanged(int index, bool notify);
    // Checks the working copy when it changed; on a problem its time cells flash and the
    // conflict chooser asks what to do.
    EditsVerdict validateEdits();
    // The working copy becomes the saved day again, after asking when it (or, by the
    // owner's word, something else of the owner's) changed; true when it did.
    bool cancelEdits(bool ownerEdited = false);
    // Retimes frame `index` (retime_rules.h); false when nothing was done.
    bool retime(int kind, int index);
    // Saving while scheduling: a day that checks out goes into the view plan and the list
    // stays in scheduling mode (Commit). Otherwise nothing is committed and the answer is
    // the user's choice; LeaveWithoutCommit also when there is no working copy.
    EditsVerdict commitForSave();
    // Commits the text of an open item or memo editor.
    void commitPendingEdit();

    // Not owned; without one the list asks with the conflict dialog.
    void setConflictChooser(ConflictChooser* chooser) { m_conflictChooser = chooser; }
    void setItemPool(ItemNamePool* pool);
    void setColorPicker(ColorPicker* picker) { m_colorPicker = picker; }
    void setPrompter(Prompter* prompter);
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }

    void setTimeColumnsMode(int mode) { m_timeColumnsMode = mode; }
    int timeColumnsMode() const { return m_timeColumnsMode; }
    void setShowTotal(bool show);
    void setMemoPanelTrigger(int trigger) { m_memoPanelTrigger = trigger; }
    void setMemoPanelEnabled(bool enabled);
    MemoPanel* memoPanel() const { return m_memoPanel; }
    QString defaultItemName() const { return m_defaultItemName; }
    int itemLimit() const { return m_itemLimit; }
    int memoLimit() const { return m_memoLimit; }

    // Frame commands of scheduling mode; add and insert answer true when the plan is full.
    bool addFrame();
    bool insertFrame(int index, ScheduleFrame frame);
    // Puts `frame` in at its start time, taking its time from the frames there (one edit),
    // in the colour its name has; false when it does not fit in the day.
    bool insertAtItsTime(const ScheduleFrame& frame);
    // The working day becomes `frames` as one edit that Undo takes back whole.
    void replaceWorkFrames(const QList<ScheduleFrame>& frames);
    void removeFrame(int index);

    // Cell edits.
    void commitItemText(int row, bool log);
    void commitMemoText(int row, bool log);
    void openTimeEditor(int col, int digit);
    void closeTimeEditor(bool commit);
    void commitTime(int row, int col);
    void pickColor(int row);
    void applyPoolName();
    TimeEntryCombo* timeEditor() const { return m_timeEditor; }
    bool showMemoPanelFor(int row, int col);
    // A memo panel over this cell shows its new text, or goes when the text now fits.
    void refreshMemoPanelOver(int row, int col);
    void commitMemoPanel();

    // Edit log and cell clipboard.
    void recordModify(int row, int col);
    // Takes the newest edit back / does the newest edit taken back again.
    void undo();
    void redo();
    bool copyCell(int row, int col);
    bool cutCell(int row, int col, bool copy);
    bool pasteCell(int row, int col);

    // The running-row marker (0 none, otherwise a dot); fed by the clock tick.
    void setMarkerMode(int mode);
    void setMarkerSize(int size);
    void setMarkerOffset(int offset);
    void setRunningIndex(int index);
    int runningIndex() const { return m_runningIndex; }
    void setMarkerTime(const ScheduleTime& now);
    // Whole seconds until the running row's dot moves by a pixel, at most `limit`; none
    // without a dot, without a running item or when it stays put that long.
    std::optional<int> markerSecondsToNextMove(int limit) const;
    ListTimeMarker* marker() const { return m_marker; }

protected:
    // Column titles and the name of new items follow the interface language.
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ScheduleCellDelegate;

    ScheduleFrame* workFrameAtRow(int row);
    bool canEditText(const QModelIndex& index) const;
    void textEditorOpened(int row, int col, QWidget* editor);
    void onGridClicked(const QModelIndex& index);
    void onGridDoubleClicked(const QModelIndex& index);
    void updateMemoPanelAt(int row, int col);
    void hidePickList();
    void writeRow(int row);
    void refreshTimeTitle();
    void fitColorColumn();
    void fitMemoColumn();
    bool insertFrameAt(int index, ScheduleFrame frame, bool log);
    // Applies a record of the edit log without logging; answers the record that reverses
    // what it did, none when it changed nothing.
    std::optional<EditLogEntry> applyLogRecord(const EditLogEntry& record);
    void removeFrameAt(int index, bool log);
    void afterFrameCountChange();
    QList<ScheduleFrame> workFrames() const;
    // Without logging.
    void setWorkFrames(const QList<ScheduleFrame>& frames);
    void colorFramesNamed(const QString& name, quint32 color);
    // The colour of the first item of that name in the day being edited.
    std::optional<quint32> colorInDay(const QString& name) const;
    bool tabWrap(bool backward);
    bool leavesList(bool backward) const;
    void popUpMenuAt(const QModelIndex& index);
    void createMarker();
    void placeMarker();
    // The running slot holds an item (a gap between items runs none).
    bool runsAnItem() const;
    // The dot belongs on screen: an item runs and its row is in view.
    bool markerOnScreen() const;
    QWidget* pickListParent() const;
    ConflictChoice askAboutConflict(int code, const QPoint& at, const ConflictOffer& offer = {});
    void restoreAfterConflict();
    QPoint conflictDialogPoint() const;
    void startBlinking(const QList<BlinkCell>& cells);
    void stopBlinking();
    void blinkTick();

    EditLog* editLog() const { return m_session != nullptr ? m_session->editLog() : nullptr; }

    const DayPlan* m_viewPlan = nullptr;
    QPointer<SchedulingSession> m_session;
    bool m_editing = false;
    ConflictChooser* m_conflictChooser = nullptr;
    std::unique_ptr<ConflictChooser> m_ownConflictChooser;
    // The cells that flash during a conflict question, with the texts they show.
    struct BlinkingCell {
        int row;
        int col;
        QString text;
    };
    QList<BlinkingCell> m_blinkCells;
    QTimer* m_blinkTimer = nullptr;
    bool m_blinkBlank = false;
    QString m_defaultItemName;
    quint32 m_newFrameColor = 0xFFFFFF;
    int m_itemLimit = 16;
    int m_memoLimit = 128;
    int m_timeColumnsMode = 0;
    bool m_showTotal = false;
    bool m_memoPanelEnabled = false;
    int m_memoPanelTrigger = 1;
    ColorPicker* m_colorPicker = nullptr;
    std::unique_ptr<ColorPicker> m_ownColorPicker;
    Prompter* m_prompter = nullptr;
    QPointer<ItemNamePool> m_itemPool;
    QPointer<QWidget> m_firstParent;
    QPointer<QMenu> m_popupMenu;
    TimeEntryCombo* m_timeEditor = nullptr;
    int m_timeEditRow = -1;
    int m_timeEditCol = -1;
    bool m_textEditPending = false;
    QPointer<QWidget> m_openEditor;
    int m_textEditRow = -1;
    int m_textEditCol = -1;
    MemoPanel* m_memoPanel = nullptr;
    int m_memoPanelRow = -1;
    int m_memoPanelCol = -1;
    ListTimeMarker* m_marker = nullptr;
    int m_markerMode = 0;
    int m_markerSize = 20;
    int m_markerOffset = 0;
    int m_runningIndex = -1;
    ScheduleCellDelegate* m_delegate = nullptr;
};
