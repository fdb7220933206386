// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo_panel.h"

#include "color_value.h"
#include "prompter.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QtMath>

namespace {

// Shows a memo in a frame that grows and shrinks with its wrapped text. A new text, width or
// border ends in fitHeight, which measures the lines and resizes editor and panel together, kInset
// apart on each side. The event filter handles the editor's keys, among them commit, close and the
// length limit. It also merges the mouse events of panel, editor and viewport into one
// mouseEntered and one mouseLeft.
constexpr int kInset = 4;

// The heights of the lines a text takes when word-wrapped at a width, as the memo lays them
// out: each line as tall as the fonts that draw it, fallback fonts for Japanese included.
QList<qreal> wrappedLineHeights(const QString& text, const QFont& font, int width) {
    QList<qreal> heights;
    // Empty paragraphs are kept, and each still yields one line, so blank lines add to the height.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // Has to match the word wrap mode set on the editor, or the lines counted here would
        // differ from those shown.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            // A very narrow panel can make the width zero or negative.
            line.setLineWidth(qMax(1, width));
            heights.append(line.height());
        }
        layout.endLayout();
    }
    return heights;
}

} // namespace

MemoPanel::MemoPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("memoPanel"));
    setAutoFillBackground(true);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // fitHeight adds no document margin, so there must be none.
    m_memo->document()->setDocumentMargin(0);
    m_memo->installEventFilter(this);
    // Keys arrive at the editor itself, but the mouse is over its viewport, so both are watched.
    m_memo->viewport()->installEventFilter(this);
    m_memo->setGeometry(kInset, kInset, 300 - 2 * kInset, 50 - 2 * kInset);
    resize(300, 50);
    applyColors();
    // Comes after the geometry is set, because it runs fitHeight, which wraps at the memo's
    // current width.
    setBordered(true);
}

QString MemoPanel::memoText() const {
    return m_memo->toPlainText();
}

int MemoPanel::lineHeight() const {
    return QFontMetrics(m_memo->font()).lineSpacing();
}

void MemoPanel::setText(const QString& text) {
    m_text = text;
    m_memo->setPlainText(text);
    fitHeight();
}

void MemoPanel::fitHeight() {
    const int frame = 2 * m_memo->frameWidth();
    // An empty memo still takes the height of m_emptyLines lines.
    qreal textHeight = m_emptyLines * lineHeight();
    if (!m_text.isEmpty()) {
        const QList<qreal> lines =
            wrappedLineHeights(m_text, m_memo->font(), m_memo->width() - frame);
        textHeight = 0;
        // Lines beyond m_maxLines add no height; they are reached with the scroll bar.
        for (qsizetype i = 0; i < qMin<qsizetype>(lines.size(), m_maxLines); ++i)
            textHeight += lines.at(i);
    }
    // The memo shows a scroll bar unless its lines fit with room to spare: one pixel more.
    const int memoHeight = qCeil(textHeight) + 1 + frame;
    // Three lines of 15.2 pixels make 45.6, rounded up to 46; with the spare pixel and a frame of
    // 2 the memo is 49 high and the panel 57.
    m_memo->resize(m_memo->width(), memoHeight);
    resize(width(), memoHeight + 2 * kInset);
}

void MemoPanel::setPanelWidth(int width) {
    if (width == this->width())
        return;
    resize(width, height());
    // The memo must have its new width before fitHeight, since the width decides where lines wrap.
    m_memo->resize(width - 2 * kInset, m_memo->height());
    fitHeight();
}

void MemoPanel::setPanelHeight(int height) {
    if (height == this->height())
        return;
    // The text is not measured here, so this height lasts only until the next fitHeight.
    resize(width(), height);
    m_memo->resize(m_memo->width(), height - 2 * kInset);
}

void MemoPanel::applyColors() {
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Base, toQColor(m_memoColor));
    palette.setColor(QPalette::Text, toQColor(m_textColor));
    m_memo->setPalette(palette);
}

void MemoPanel::setMemoColor(quint32 color) {
    if (color == m_memoColor)
        return;
    m_memoColor = color;
    applyColors();
}

void MemoPanel::setTextColor(quint32 color) {
    if (color == m_textColor)
        return;
    m_textColor = color;
    applyColors();
}

void MemoPanel::setBordered(bool bordered) {
    m_bordered = bordered;
    m_memo->setFrameShape(bordered ? QFrame::Box : QFrame::NoFrame);
    m_memo->setLineWidth(1);
    // The border's thickness changes both the room for text and the total height.
    fitHeight();
}

void MemoPanel::setMaxLength(int maxLength) {
    // 0 means no limit, and negative values count as 0. Text already in the memo is not shortened.
    m_maxLength = qMax(0, maxLength);
}

void MemoPanel::setEditable(bool editable) {
    if (editable == m_editable)
        return;
    m_editable = editable;
    m_memo->setReadOnly(!editable);
}

// A character typed into a full memo is refused and announced.
bool MemoPanel::refuseInput(const QString& typed) {
    // Arrows, Backspace and other keys without a printable character pass, so a full memo can
    // still be edited.
    if (!m_editable || m_maxLength <= 0 || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    const QTextCursor cursor = m_memo->textCursor();
    // Typing replaces the selection, so selected characters do not count: with a limit of 100, a
    // memo of 100 characters with 5 selected counts as 95 and accepts the key.
    if (m_memo->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart()) <
        m_maxLength)
        return false;
    if (m_prompter != nullptr)
        m_prompter->inform(QString(), tr("A memo holds up to %1 characters.").arg(m_maxLength));
    // The key is refused even without a prompter; only the message is missing then.
    return true;
}

bool MemoPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_onCommit)
                m_onCommit();
            // Enter is swallowed even when no commit callback is set, so it does not start a new
            // line.
            return true;
        }
        // Closes the panel without calling m_onCommit.
        if (key->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
        if (key->matches(QKeySequence::Paste) && m_editable && m_maxLength > 0) {
            // A paste may add no more than the room that is left.
            m_memo->paste();
            if (m_memo->toPlainText().size() > m_maxLength)
                m_memo->setPlainText(m_memo->toPlainText().left(m_maxLength));
            return true;
        }
        return refuseInput(key->text());
    }
    if ((watched == m_memo || watched == m_memo->viewport()) && event->type() == QEvent::Enter)
        enterEvent(nullptr);
    if ((watched == m_memo || watched == m_memo->viewport()) && event->type() == QEvent::Leave)
        leaveEvent(event);
    return QFrame::eventFilter(watched, event);
}

void MemoPanel::enterEvent(QEnterEvent*) {
    // Moving from the panel's edge into the memo brings another enter event; the flag keeps the
    // signal to one per visit.
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    emit mouseEntered();
}

void MemoPanel::leaveEvent(QEvent*) {
    // Leaving the memo for the panel's own edge is still inside the panel, so the cursor position
    // decides, not the event.
    if (!m_mouseInside || rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_mouseInside = false;
    emit mouseLeft();
}
