/*
 * Shows the current schedule item in four read-only rows: name, start, end and time remaining. The
 * time and format setters skip unchanged values, store new ones and rewrite the texts from the
 * stored state through the write methods. Column widths are measured once in the constructor, and
 * layoutControls centres the two columns from them on each resize.
 */
#include "tj_cur_sch_view.h"

#include "clock_texts.h"
#include "fonts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int rowTop = 30;
constexpr int rowStep = 27;

QLabel* addLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, int width, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Shown, not typed into: out of the tab order.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFont(fonts::font(QStringLiteral("Century Gothic"), -15));
    // The size hint depends on the font, so the font has to be set first.
    edit->resize(width, edit->sizeHint().height());
    return edit;
}

} // namespace

TJCurSchView::TJCurSchView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TJCurSchView"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    resize(209, 140);
    LabelCurSchTitle = addLabel(this, "LabelCurSchTitle", QStringLiteral("現在のスケジュール"));
    LabelSchItem = addLabel(this, "LabelSchItem", QStringLiteral("項目"));
    LabelStartTime = addLabel(this, "LabelStartTime", QStringLiteral("開始時刻"));
    LabelEndTime = addLabel(this, "LabelEndTime", QStringLiteral("終了時刻"));
    LabelRemainTime = addLabel(this, "LabelRemainTime", QStringLiteral("残り時間"));
    EditSchItem = addEdit(this, "EditSchItem", 120, QStringLiteral("---"));
    EditStartTime = addEdit(this, "EditStartTime", 90, QString());
    EditEndTime = addEdit(this, "EditEndTime", 90, QString());
    EditRemainTime = addEdit(this, "EditRemainTime", 90, QStringLiteral("00:00"));
    for (QLabel* label : {LabelSchItem, LabelStartTime, LabelEndTime, LabelRemainTime})
        m_labelWidth = std::max(m_labelWidth, label->width());
    // The widest edit sets the width of its column: 120 for the name against 90 for the times.
    for (QLineEdit* edit : {EditSchItem, EditStartTime, EditEndTime, EditRemainTime})
        m_editWidth = std::max(m_editWidth, edit->width());
    // The resize above sends no event while the widget is hidden, so the first layout is run here,
    // once both column widths are known.
    layoutControls();
}

void TJCurSchView::setNow(const JSchTime& now) {
    if (now == m_now)
        return;
    m_now = now;
    writeRemaining();
}

// All three time texts depend on this flag, the remaining time included.
void TJCurSchView::setShowSeconds(bool showSeconds) {
    if (showSeconds == m_showSeconds)
        return;
    m_showSeconds = showSeconds;
    writeStart();
    writeEnd();
    writeRemaining();
}

void TJCurSchView::setUse24H(bool use24H) {
    if (use24H == m_use24H)
        return;
    m_use24H = use24H;
    writeStart();
    writeEnd();
    writeRemaining();
}

void TJCurSchView::setItemStart(const JSchTime& start) {
    // The field starts out empty, so a first start equal to the initial m_itemStart still has to
    // be written.
    if (start == m_itemStart && !EditStartTime->text().isEmpty())
        return;
    m_itemStart = start;
    writeStart();
    writeRemaining();
}

void TJCurSchView::setItemEnd(const JSchTime& end) {
    // The empty test serves the same purpose as in setItemStart: the first end is written even if
    // it equals the initial value.
    if (end == m_itemEnd && !EditEndTime->text().isEmpty())
        return;
    m_itemEnd = end;
    writeEnd();
    writeRemaining();
}

void TJCurSchView::setItemName(const QString& name) {
    // The field's own text serves as the stored name for this comparison.
    if (EditSchItem->text() == name)
        return;
    EditSchItem->setText(name);
    // setText leaves the cursor at the end, which would scroll a long name out of view at its
    // beginning. The tool tip gives the name in full.
    EditSchItem->setCursorPosition(0);
    EditSchItem->setToolTip(name);
}

// Does not lay out by itself; the resize event does that.
void TJCurSchView::setWidth(int width) {
    if (width != this->width())
        resize(width, height());
}

void TJCurSchView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutControls();
}

void TJCurSchView::layoutControls() {
    const int frameWidth = width();
    const int gap = std::clamp(frameWidth + m_editWidth - m_labelWidth, 0, 15);
    LabelCurSchTitle->move((frameWidth - LabelCurSchTitle->width()) / 2, 6);
    // Half of what the columns and gap leave over: a frame of 209 with labels of 60, edits of 120
    // and a gap of 15 gives 14 / 2 = 7, so the edits start at 82.
    const int margin = (frameWidth - m_labelWidth - m_editWidth - gap) / 2;
    // Both arrays must list the rows in the same order, because one index pairs a label with its
    // edit.
    QLabel* labels[] = {LabelSchItem, LabelStartTime, LabelEndTime, LabelRemainTime};
    QLineEdit* edits[] = {EditSchItem, EditStartTime, EditEndTime, EditRemainTime};
    for (int i = 0; i < 4; ++i) {
        // The rows start at 30, 57, 84 and 111.
        const int top = rowTop + i * rowStep;
        QLineEdit* edit = edits[i];
        edit->move(margin + m_labelWidth + gap, top);
        // Centres the label on its edit: heights of 14 and 20 put it 3 pixels below the row's top.
        labels[i]->move(margin, top + (edit->height() - labels[i]->height()) / 2);
    }
}

// Reads only stored state, so a new time and a new format can both use it.
void TJCurSchView::writeStart() {
    EditStartTime->setText(clock_texts::itemTimeText(m_itemStart, m_use24H, m_showSeconds));
}

void TJCurSchView::writeEnd() {
    EditEndTime->setText(clock_texts::itemTimeText(m_itemEnd, m_use24H, m_showSeconds));
}

// Works from the item's end and m_now; the start plays no part. Both must be stored before the
// call.
void TJCurSchView::writeRemaining() {
    // Always on the 24-hour clock: a duration has no AM or PM.
    EditRemainTime->setText(clock_texts::remainingTime(m_itemEnd, m_now)
                                .formatTime(QLatin1Char(':'), true, !m_showSeconds));
}
