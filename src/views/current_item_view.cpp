// SPDX-License-Identifier: GPL-3.0-or-later
#include "current_item_view.h"

#include "clock_texts.h"
#include "fonts.h"
#include "interface_language.h"
#include "ticking_label.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Shows the running item in four label and field rows under a centred title. Setters compare the
// new value with the stored one, save it and call the write functions, which format the stored
// times and pass them to showText; that touches a field only when its text differs. A language
// change goes through retranslate, which measures the labels again, places the rows and rewrites
// the times. Placement depends on m_labelWidth and m_editWidth, so both must be measured before
// layoutControls runs.
constexpr int rowTop = 30;
constexpr int rowStep = 27;

QLabel* addLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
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
    // Painting its own background (the view's colour) spares repainting the view beneath it
    // when the text changes.
    edit->setAutoFillBackground(true);
    edit->setFont(fonts::font(QStringLiteral("Century Gothic"), -15));
    // The size hint depends on the font, so the height can be taken only after setFont.
    edit->resize(width, edit->sizeHint().height());
    return edit;
}

// 90 px hold "07:00" and "AM 07:00", but not the 12-hour forms with seconds ("12:00:00 AM"):
// a field too narrow scrolls to its text's end, and the hour's first digit went out of sight.
int itemTimeWidth(const QFont& font) {
    // The metrics must come from the font the field really uses, so callers pass the field's own
    // font. 90 is the lower limit, and a wider text raises it.
    const QFontMetrics metrics(font);
    int widest = 90;
    for (const auto style :
         {clock_texts::TwelveHourStyle::MarkFirst, clock_texts::TwelveHourStyle::MarkAfter}) {
        const QString longest =
            clock_texts::itemTimeText(ScheduleTime(12, 0, 0), false, true, style);
        // The line edit's margins around its text.
        widest = std::max(widest, metrics.horizontalAdvance(longest) + 8);
    }
    return widest;
}

} // namespace

CurrentItemView::CurrentItemView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("currentItemView"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -13));
    // The view is still hidden here, so Qt holds the resize event back until it is shown.
    // layoutControls therefore does not run before the labels and fields below exist.
    resize(209, 140);
    currentItemTitleLabel = addLabel(this, "currentItemTitleLabel");
    itemNameLabel = addLabel(this, "itemNameLabel");
    startTimeLabel = addLabel(this, "startTimeLabel");
    endTimeLabel = addLabel(this, "endTimeLabel");
    remainingTimeLabel = addLabel(this, "remainingTimeLabel");
    itemNameEdit = addEdit(this, "itemNameEdit", 120, QStringLiteral("---"));
    startTimeEdit = addEdit(this, "startTimeEdit", 90, QString());
    endTimeEdit = addEdit(this, "endTimeEdit", 90, QString());
    // addEdit has already set the font, so the final width can be measured from the field itself;
    // the height stays as it was.
    for (QLineEdit* edit : {startTimeEdit, endTimeEdit})
        edit->resize(itemTimeWidth(edit->font()), edit->height());
    remainingTimeEdit =
        new TickingLabel(TickingLabel::Kind::ReadOnlyField, QStringLiteral("00:00"), this);
    remainingTimeEdit->setObjectName(QStringLiteral("remainingTimeEdit"));
    remainingTimeEdit->setAutoFillBackground(true);
    // Font and height are taken from the start field, so that this different widget class lines up
    // with the line edits in its row.
    remainingTimeEdit->setFont(startTimeEdit->font());
    remainingTimeEdit->resize(90, startTimeEdit->height());
    const QWidget* fields[] = {itemNameEdit, startTimeEdit, endTimeEdit, remainingTimeEdit};
    // The widest field sets the column width. It is measured once, because the field widths do not
    // change with the language.
    for (const QWidget* field : fields)
        m_editWidth = std::max(m_editWidth, field->width());
    // Each label names its field for screen readers.
    itemNameLabel->setBuddy(itemNameEdit);
    startTimeLabel->setBuddy(startTimeEdit);
    endTimeLabel->setBuddy(endTimeEdit);
    remainingTimeLabel->setBuddy(remainingTimeEdit);
    // Comes last because it uses every label and field as well as m_editWidth.
    retranslate();
}

void CurrentItemView::retranslate() {
    currentItemTitleLabel->setText(tr("Current Item"));
    itemNameLabel->setText(tr("Item"));
    startTimeLabel->setText(tr("Start"));
    endTimeLabel->setText(tr("End"));
    remainingTimeLabel->setText(tr("Remaining"));
    // Starting again from 0 lets the column shrink when the new language has shorter labels.
    m_labelWidth = 0;
    for (QLabel* label :
         {currentItemTitleLabel, itemNameLabel, startTimeLabel, endTimeLabel, remainingTimeLabel})
        label->adjustSize();
    // The title is left out: it is centred on its own line and must not widen the label column.
    for (QLabel* label : {itemNameLabel, startTimeLabel, endTimeLabel, remainingTimeLabel})
        m_labelWidth = std::max(m_labelWidth, label->width());
    // Placement needs the adjusted label sizes and the new m_labelWidth, so it follows both loops.
    layoutControls();
    // The 12-hour times are written in the language's order.
    writeStart();
    writeEnd();
    announceItem();
}

void CurrentItemView::announceItem() {
    // The panel's name carries the running item: its change is what a screen reader hears
    // (a name change is announced) when another item starts.
    setAccessibleName(tr("Current Item: %1").arg(itemNameEdit->text()));
}

void CurrentItemView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void CurrentItemView::setNow(const ScheduleTime& now) {
    if (now == m_now)
        return;
    m_now = now;
    // The current time affects only the remaining time, so a tick leaves the start and end fields
    // alone.
    writeRemaining();
}

void CurrentItemView::setShowSeconds(bool showSeconds) {
    if (showSeconds == m_showSeconds)
        return;
    m_showSeconds = showSeconds;
    writeStart();
    writeEnd();
    writeRemaining();
}

void CurrentItemView::setUse24H(bool use24H) {
    if (use24H == m_use24H)
        return;
    m_use24H = use24H;
    writeStart();
    writeEnd();
    writeRemaining();
}

void CurrentItemView::setItemStart(const ScheduleTime& start) {
    // An equal value is skipped only if the field shows something. After clearItem the stored
    // start is a default ScheduleTime and the field is empty, so an item that starts at exactly
    // that time must still be written.
    if (start == m_itemStart && !startTimeEdit->text().isEmpty())
        return;
    m_itemStart = start;
    writeStart();
    writeRemaining();
}

void CurrentItemView::setItemEnd(const ScheduleTime& end) {
    // The empty check serves the same purpose as in setItemStart: a cleared field is filled even
    // when the end equals the stored default.
    if (end == m_itemEnd && !endTimeEdit->text().isEmpty())
        return;
    m_itemEnd = end;
    writeEnd();
    writeRemaining();
}

void CurrentItemView::setItemName(const QString& name) {
    if (itemNameEdit->text() == name)
        return;
    itemNameEdit->setText(name);
    // setText leaves the cursor at the end, which would scroll a long name to its last characters.
    // Position 0 keeps the beginning in view, and the tooltip holds the whole name.
    itemNameEdit->setCursorPosition(0);
    itemNameEdit->setToolTip(name);
    announceItem();
}

void CurrentItemView::clearItem() {
    setItemName(QStringLiteral("---"));
    // Must follow setItemName, which makes the dashes the tooltip too.
    itemNameEdit->setToolTip(QString());
    m_itemStart = ScheduleTime();
    m_itemEnd = ScheduleTime();
    // The texts are set directly rather than through writeStart and writeEnd, which would format
    // the default times. The empty fields are also what setItemStart and setItemEnd test for.
    // m_now is kept.
    showText(startTimeEdit, QString());
    showText(endTimeEdit, QString());
    showText(remainingTimeEdit, QStringLiteral("00:00"));
}

void CurrentItemView::setWidth(int width) {
    if (width != this->width())
        resize(width, height());
}

void CurrentItemView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutControls();
}

void CurrentItemView::layoutControls() {
    const int frameWidth = width();
    const int gap = std::clamp(frameWidth + m_editWidth - m_labelWidth, 0, 15);
    currentItemTitleLabel->move((frameWidth - currentItemTitleLabel->width()) / 2, 6);
    // What the two columns and the gap leave over is split between both sides. With a frame of
    // 209, labels of 60, fields of 120 and a gap of 15, the margin is 14 / 2 = 7 and the fields
    // start at x = 82.
    const int margin = (frameWidth - m_labelWidth - m_editWidth - gap) / 2;
    QLabel* labels[] = {itemNameLabel, startTimeLabel, endTimeLabel, remainingTimeLabel};
    QWidget* edits[] = {itemNameEdit, startTimeEdit, endTimeEdit, remainingTimeEdit};
    for (int i = 0; i < 4; ++i) {
        // The four rows start at y = 30, 57, 84 and 111.
        const int top = rowTop + i * rowStep;
        QWidget* edit = edits[i];
        edit->move(margin + m_labelWidth + gap, top);
        // Centres the label on its field: a label 16 high beside a field 22 high sits 3 pixels
        // lower than the field.
        labels[i]->move(margin, top + (edit->height() - labels[i]->height()) / 2);
    }
}

void CurrentItemView::writeStart() {
    // The 12-hour style is looked up at each write, so retranslate only has to call this again
    // after a language change.
    showText(startTimeEdit, clock_texts::itemTimeText(m_itemStart, m_use24H, m_showSeconds,
                                                      clock_texts::twelveHourStyle(uiLanguage())));
}

void CurrentItemView::writeEnd() {
    showText(endTimeEdit, clock_texts::itemTimeText(m_itemEnd, m_use24H, m_showSeconds,
                                                    clock_texts::twelveHourStyle(uiLanguage())));
}

void CurrentItemView::writeRemaining() {
    // Always on the 24-hour clock: a duration has no AM or PM.
    showText(remainingTimeEdit, clock_texts::remainingTime(m_itemEnd, m_now)
                                    .formatTime(QLatin1Char(':'), true, !m_showSeconds));
}

// A template because QLineEdit and TickingLabel are both used through text() and setText() alone.
// The item name does not pass through here, so m_textWrites leaves it out.
template <typename Field> void CurrentItemView::showText(Field* field, const QString& text) {
    // Without seconds most ticks give the text already shown: a line edit rewritten with it
    // would still lay out and repaint.
    if (field->text() == text)
        return;
    ++m_textWrites;
    field->setText(text);
}
