// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_list.h"

#include "color_picker.h"
#include "day_insertion.h"
#include "edit_log.h"
#include "fonts.h"
#include "frame_cell_rules.h"
#include "free_frame.h"
#include "item_name_pool.h"
#include "list_time_marker.h"
#include "memo_panel.h"
#include "message_catalogue.h"
#include "schedule_cell_delegate.h"
#include "time_entry_combo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

using namespace frame_cells;

namespace {
// Pixel widths of the columns before the memo column, 344 in total. The memo column has no entry
// because fitMemoColumn gives it what is left.
constexpr int kFixedColumnWidths[] = {ScheduleList::kRowHeight, 70, 120, 70, 60};

// The headers' font; it follows the interface language.
QFont listFont() {
    return fonts::font(QStringLiteral("MS UI Gothic"), 11);
}
} // namespace

// Creates the columns, titles and behaviour but no rows; setupGrid must follow to add rows and set
// the column widths.
ScheduleList::ScheduleList(QWidget* parent)
    : QTableWidget(parent), m_defaultItemName(freeFrameName()), m_firstParent(parent) {
    setObjectName(QStringLiteral("scheduleList"));
    m_delegate = new ScheduleCellDelegate(this);
    setItemDelegate(m_delegate);
    setColumnCount(kColumnCount);
    setFont(listFont());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum that Qt takes from the style could exceed kRowHeight and make the rows taller
    // than the height calculations assume.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    for (int col = 0; col < kColumnCount; ++col)
        setHorizontalHeaderItem(col, new QTableWidgetItem(columnTitle(col)));
    setAccessibleName(tr("Schedule List"));
    connect(this, &QTableWidget::clicked, this, &ScheduleList::onGridClicked);
    connect(this, &QTableWidget::doubleClicked, this, &ScheduleList::onGridDoubleClicked);
    // The scroll bar is hidden but still carries the scroll position, so its value tells when the
    // marker has to be placed again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeMarker(); });
    resize(550, 300);
}

ScheduleList::~ScheduleList() {
    // The session outlives a list that another view replaced: it must not call back here.
    if (m_session != nullptr) {
        m_session->setCommitCheck({});
        m_session->setPendingEditFlush({});
    }
}

// Rows come before the height, because setListHeight caps it at the rows that exist. For 13 rows
// the table gets 12 plus the title, and the list is 312 pixels high.
void ScheduleList::setupGrid(int rows) {
    setGridRowCount(rows);
    for (int col = 0; col < kColumnCount - 1; ++col)
        setColumnWidth(col, kFixedColumnWidths[col]);
    fitColorColumn();
    setListHeight(rows * kRowHeight);
}

int ScheduleList::rowsFor(int frameCount) const {
    // The extra one is the title row. At a height of 300, 5 frames give max(6, 13) = 13 rows and
    // 20 frames give 21.
    return qMax(frameCount + 1, height() / kRowHeight + 1);
}

void ScheduleList::setGridRowCount(int rows) {
    const int old = rowCount();
    setRowCount(qMax(0, rows - 1));
    // Only rows that are new get cells. They need real items, since setCellText skips a position
    // that has none and the row would stay blank.
    for (int r = old; r < rowCount(); ++r) {
        for (int col = 0; col < kColumnCount; ++col) {
            // Only item and memo cells take typed text; time cells have their own editor.
            auto* cell = new QTableWidgetItem();
            if (!isTextColumn(col))
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            setItem(r, col, cell);
        }
    }
}

void ScheduleList::setListWidth(int width) {
    width = qMax(width, kMinWidth);
    if (width != this->width())
        resize(width, height());
}

void ScheduleList::setListHeight(int height) {
    height = qMin(height, kRowHeight * gridRowCount());
    if (height != this->height())
        resize(width(), height);
}

void ScheduleList::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fitMemoColumn();
}

// As narrow as a row is high, the swatch being square, unless the title needs more
// ("Color" does; "色" does not).
void ScheduleList::fitColorColumn() {
    const int title = horizontalHeader()->fontMetrics().horizontalAdvance(columnTitle(Color));
    // A title 30 pixels wide gives 38; one of 16 or less leaves the column at 24.
    setColumnWidth(Color, qMax(int(kFixedColumnWidths[Color]), title + 8));
    fitMemoColumn();
}

void ScheduleList::fitMemoColumn() {
    int used = 0;
    for (int col = 0; col < kColumnCount - 1; ++col)
        used += columnWidth(col);
    // With the other columns at 344, a list 550 wide leaves 200 for the memo. At the minimum width
    // of 380 only 30 would remain, so the column is held at 100 and runs past the right edge.
    setColumnWidth(Memo, qMax(kMinMemoWidth, width() - used - 6));
}

void ScheduleList::setSession(SchedulingSession* session) {
    m_session = session;
    if (m_session == nullptr)
        return;
    // Both callbacks capture this list, which is why the destructor replaces them with empty ones.
    m_session->setCommitCheck([this] {
        // What is still being typed belongs to the day being saved.
        commitPendingEdit();
        return validateEdits();
    });
    m_session->setPendingEditFlush([this] { commitPendingEdit(); });
}

void ScheduleList::setViewPlan(const DayPlan* plan) {
    // Compares the pointer only: when the contents of the same plan change, the caller has to call
    // fill() itself.
    if (plan == m_viewPlan)
        return;
    m_viewPlan = plan;
    fill();
}

const DayPlan* ScheduleList::planInUse() const {
    // Can be null in either mode, so callers test the result before use.
    return m_editing ? workPlan() : m_viewPlan;
}

const ScheduleFrame* ScheduleList::frameAtRow(int row) const {
    const DayPlan* plan = planInUse();
    if (plan == nullptr || row < 1 || plan->isEmptySlot(row - 1))
        return nullptr;
    return plan->item(row - 1);
}

ScheduleFrame* ScheduleList::workFrameAtRow(int row) {
    DayPlan* work = workPlan();
    // Refusing outside scheduling mode keeps callers from getting a writable frame when the list
    // merely shows the view plan.
    if (!m_editing || work == nullptr || row < 1 || work->isEmptySlot(row - 1))
        return nullptr;
    return work->item(row - 1);
}

void ScheduleList::fill() {
    if (m_viewPlan == nullptr)
        return;
    // Row 0 is left out because its texts belong to the header, which refreshTimeTitle looks
    // after.
    for (int row = 1; row < gridRowCount(); ++row)
        writeRow(row);
    refreshTimeTitle();
    // A frame's colour can change while the cell texts stay the same, so the swatches need a
    // repaint of their own.
    viewport()->update();
}

// A row shows its frame's six texts, or nothing when it holds no frame.
void ScheduleList::writeRow(int row) {
    // The grid may have more rows than the plan has slots, so the slot number is tested before the
    // lookup; rows beyond the plan are blanked.
    const ScheduleFrame* frame = row - 1 < m_viewPlan->capacity() ? frameAtRow(row) : nullptr;
    for (int col = 0; col < kColumnCount; ++col)
        setCellText(row, col, frame != nullptr ? frame_cells::cellText(*frame, col) : QString());
    // The colour is only painted: the cell says it to a screen reader.
    if (QTableWidgetItem* cell = row >= 1 ? item(row - 1, Color) : nullptr)
        cell->setData(Qt::AccessibleTextRole,
                      frame != nullptr ? frame_cells::spokenColor(frame->color()) : QString());
}

void ScheduleList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setFont(listFont());
        m_delegate->updateCellFont();
        setAccessibleName(tr("Schedule List"));
        // Used for frames added from now on; frames already in the plan keep the name they have.
        m_defaultItemName = freeFrameName();
        for (int col = 0; col < kColumnCount; ++col)
            horizontalHeaderItem(col)->setText(columnTitle(col));
        refreshTimeTitle();
        // Comes after the font and the titles, because it measures the Color title in its new
        // wording.
        fitColorColumn();
    }
    QTableWidget::changeEvent(event);
}

void ScheduleList::refreshTimeTitle() {
    const DayPlan* plan = planInUse();
    // The total appears only in scheduling mode. Since fill() ends by calling this, the total
    // follows each change that refills the list.
    const QString title =
        m_showTotal && m_editing && plan != nullptr ? hhmm(plan->totalTime()) : columnTitle(Time);
    horizontalHeaderItem(Time)->setText(title);
    // A bare total reads as a clock time: the header says what it is.
    horizontalHeaderItem(Time)->setData(
        Qt::AccessibleTextRole,
        title == columnTitle(Time) ? QString() : tr("%1, total %2").arg(columnTitle(Time), title));
}

void ScheduleList::setShowTotal(bool show) {
    m_showTotal = show;
    refreshTimeTitle();
}

QString ScheduleList::cellText(int row, int col) const {
    // The title as shown, so the Time column may answer with the total instead of its name.
    if (row == 0)
        return horizontalHeaderItem(col) != nullptr ? horizontalHeaderItem(col)->text() : QString();
    const QTableWidgetItem* cell = item(row - 1, col);
    return cell != nullptr ? cell->text() : QString();
}

void ScheduleList::setCellText(int row, int col, const QString& text) {
    // Row 0 and positions without a cell are ignored, so a title cannot be overwritten through
    // here.
    QTableWidgetItem* cell = row >= 1 ? item(row - 1, col) : nullptr;
    if (cell != nullptr && cell->text() != text)
        cell->setText(text);
}

QRect ScheduleList::cellRect(int row, int col) const {
    if (row < 0 || row >= gridRowCount() || col < 0 || col >= kColumnCount)
        return {};
    // The header lies outside the viewport, so its own position is the offset; the rows below are
    // measured in the viewport and then shifted into list coordinates.
    if (row == 0) {
        const int left = horizontalHeader()->sectionViewportPosition(col);
        return QRect(horizontalHeader()->pos() + QPoint(left, 0),
                     QSize(columnWidth(col), horizontalHeader()->height()));
    }
    const QRect inViewport = visualRect(model()->index(row - 1, col));
    // A cell that is partly in view still gets its full rectangle, not one cut to the visible
    // part.
    if (!inViewport.intersects(viewport()->rect()))
        return {};
    return inViewport.translated(viewport()->pos());
}

void ScheduleList::homeCursor() {
    moveCursorTo(1, 1);
}

int ScheduleList::cursorRow() const {
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

int ScheduleList::cursorColumn() const {
    // 0 is also a real column, so cursorRow() being 0 is what tells that there is no current cell.
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void ScheduleList::moveCursorTo(int row, int col) {
    // A row outside the grid, the title row included, leaves the cursor where it is.
    if (row >= 1 && row < gridRowCount())
        setCurrentCell(row - 1, col);
}

int ScheduleList::currentFrameIndex() const {
    // Gives -1 when there is no current cell, and may name an unused slot when the cursor is on a
    // blank row; callers have to check the range.
    return cursorRow() - 1;
}

// --- scheduling mode -------------------------------------------------------------------

void ScheduleList::setEditing(bool on) {
    if (on == m_editing)
        return;
    if (!on) {
        finishEditing();
        return;
    }
    m_editing = true;
    // The session must have its working copy before the fill() below, because planInUse() already
    // answers with it once m_editing is set.
    m_session->begin();
    m_timeEditor = new TimeEntryCombo(this);
    m_timeEditor->setObjectName(QStringLiteral("timeEditor"));
    // Escape drops the entered time and any other key reported here commits it. Focus then goes
    // back to the list so that the keyboard keeps working there.
    m_timeEditor->setOnKey([this](int key) {
        closeTimeEditor(key != Qt::Key_Escape);
        setFocus();
    });
    m_timeEditor->setOnDoubleClick([this] {
        closeTimeEditor(true);
        setFocus();
    });
    // The marker is absent throughout scheduling mode; finishEditing creates it again if a marker
    // mode is set.
    delete m_marker;
    m_marker = nullptr;
    if (m_memoPanel != nullptr) {
        m_memoPanel->setEditable(true);
        m_memoPanel->setOnMemoPanelCommit([this] { commitMemoPanel(); });
        m_memoPanel->hide();
    }
    fill();
}

// Closes open editors, validates, and then either stays in scheduling mode or settles the working
// copy and tears the mode down. When the verdict is KeepEditing, the session and the time editor
// live on and the list is only refilled.
ScheduleList::EditsVerdict ScheduleList::finishEditing() {
    if (!m_editing)
        return EditsVerdict::LeaveWithoutCommit;
    // Typing that is still open belongs to the day being validated.
    commitPendingEdit();
    closeTimeEditor(false);
    const EditsVerdict verdict = validateEdits();
    if (verdict == EditsVerdict::KeepEditing) {
        if (m_memoPanel != nullptr)
            m_memoPanel->hide();
        fill();
        return verdict;
    }
    // Cleared before the session commits or discards, so whatever asks planInUse() meanwhile gets
    // the view plan, as does the fill() at the end.
    m_editing = false;
    if (m_memoPanel != nullptr) {
        m_memoPanel->setEditable(false);
        m_memoPanel->setOnMemoPanelCommit(nullptr);
    }
    if (verdict == EditsVerdict::LeaveWithoutCommit)
        m_session->discard();
    else
        m_session->commit();
    hidePickList();
    delete m_timeEditor;
    m_timeEditor = nullptr;
    // Ends the session only after commit or discard, both of which deal with the working copy.
    m_session->end();
    if (m_markerMode != 0)
        createMarker();
    if (m_memoPanel != nullptr)
        m_memoPanel->hide();
    fill();
    return verdict;
}

void ScheduleList::commitPendingEdit() {
    // The text is committed before the editor closes, and NoHint keeps Qt from opening the next
    // cell. The guarded pointer turns null when the editor is destroyed, so without an open editor
    // this does nothing.
    if (QWidget* editor = m_openEditor.data(); editor != nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ScheduleList::markChanged(int index) {
    if (m_session != nullptr)
        m_session->markChanged(index);
}

void ScheduleList::clearChanged(int index, bool notify) {
    if (m_session != nullptr)
        m_session->clearChanged(index, notify);
}

// --- frame commands --------------------------------------------------------------------

bool ScheduleList::addFrame() {
    // Outside scheduling mode the answer is true as well, so true means that no frame was added,
    // not just that the plan is full.
    DayPlan* plan = m_editing ? workPlan() : nullptr;
    if (plan == nullptr)
        return true;
    const int n = plan->count();
    ScheduleFrame frame;
    if (n > 0) {
        // A further frame starts where the last one ends; the first frame of an empty day gets the
        // whole 24 hours instead.
        frame.setStart(plan->item(n - 1)->end());
    } else {
        frame.setDuration(ScheduleTime(24, 0, 0));
    }
    frame.setName(m_defaultItemName);
    frame.setColor(m_newFrameColor);
    if (plan->append(frame))
        return true;
    // Logged only once append has succeeded. With n frames before, the new one sits in slot n,
    // which is the index recorded.
    if (EditLog* log = editLog(); log != nullptr)
        log->push(EditLogEntry::Add, n, &frame, -1);
    afterFrameCountChange();
    return false;
}

bool ScheduleList::insertFrame(int index, ScheduleFrame frame) {
    return insertFrameAt(index, std::move(frame), true);
}

// The new frame starts where the frame before it ends.
bool ScheduleList::insertFrameAt(int index, ScheduleFrame frame, bool log) {
    DayPlan* plan = m_editing ? workPlan() : nullptr;
    if (plan == nullptr)
        return true;
    // An index equal to the count is valid and inserts after the last frame. Beyond that range the
    // answer is false although nothing was inserted.
    if (index < 0 || index > plan->count())
        return false;
    // The first frame's previous is the last one, so a frame inserted at 0 starts at the end of
    // the last. In an empty plan it keeps its own start.
    if (const ScheduleFrame* previous = plan->item(plan->previousIndex(index));
        previous != nullptr && plan->count() > 0)
        frame.setStart(previous->end());
    if (plan->insertAt(index, frame))
        return true;
    if (EditLog* edits = editLog(); log && edits != nullptr)
        edits->push(EditLogEntry::Insert, index, &frame, -1);
    afterFrameCountChange();
    return false;
}

void ScheduleList::removeFrame(int index) {
    removeFrameAt(index, true);
}

void ScheduleList::removeFrameAt(int index, bool log) {
    DayPlan* plan = m_editing ? workPlan() : nullptr;
    if (plan == nullptr || index < 0 || index >= plan->count())
        return;
    // Has to come before removeAt: the log needs the frame's contents, and afterwards the slot no
    // longer holds that frame.
    if (EditLog* edits = editLog(); log && edits != nullptr)
        edits->push(EditLogEntry::Delete, index, plan->item(index), -1);
    plan->removeAt(index);
    afterFrameCountChange();
}

bool ScheduleList::insertAtItsTime(const ScheduleFrame& frame) {
    if (!m_editing || workPlan() == nullptr)
        return false;
    // The colour the name has in the day, else the one the pool knows for it.
    ScheduleFrame added = frame;
    const quint32 poolColor = m_itemPool.isNull()
                                  ? ScheduleFrame::kDefaultColor
                                  : m_itemPool->colorOf(frame.name(), ScheduleFrame::kDefaultColor);
    added.setColor(colorInDay(frame.name()).value_or(poolColor));
    // The new day is worked out as a separate list, so when the frame does not fit, the working
    // copy, the log and the pool are left as they were.
    const std::optional<QList<ScheduleFrame>> frames = framesWithInserted(*workPlan(), added);
    if (!frames)
        return false;
    if (!m_itemPool.isNull())
        m_itemPool->learn(added.name(), added.color());
    replaceWorkFrames(*frames);
    return true;
}

void ScheduleList::replaceWorkFrames(const QList<ScheduleFrame>& frames) {
    if (!m_editing || workPlan() == nullptr || frames.isEmpty() ||
        frames.size() > workPlan()->capacity())
        return;
    // The old day is logged before it is replaced, as one record, which lets a single Undo bring
    // it back.
    if (EditLog* edits = editLog(); edits != nullptr)
        edits->pushWholeDay(workFrames());
    setWorkFrames(frames);
}

QList<ScheduleFrame> ScheduleList::workFrames() const {
    QList<ScheduleFrame> frames;
    // Copies the frames by value, so the snapshot stays valid after the plan is cleared. The
    // caller makes sure that there is a working copy.
    for (int i = 0; i < workPlan()->count(); ++i)
        frames.append(*workPlan()->item(i));
    return frames;
}

void ScheduleList::setWorkFrames(const QList<ScheduleFrame>& frames) {
    workPlan()->clear(false);
    // The results of append are not looked at; replaceWorkFrames has already checked that the list
    // fits the plan's capacity.
    for (const ScheduleFrame& frame : frames)
        workPlan()->append(frame);
    afterFrameCountChange();
    // fill() returns early when there is no view plan, so the total is refreshed here as well.
    refreshTimeTitle();
}

void ScheduleList::afterFrameCountChange() {
    // The grid is resized first because fill() writes only to rows that exist. At a height of 300,
    // going from 12 to 13 frames raises the count from 13 rows to 14.
    setGridRowCount(rowsFor(planInUse()->count()));
    markChanged(kWholePlan);
    fill();
}
