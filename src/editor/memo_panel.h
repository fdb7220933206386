// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QPlainTextEdit;
class Prompter;

// A panel laid over a list cell whose text is wider than its column: it shows the whole
// text word-wrapped and grows with it, up to maxLines lines.
class MemoPanel : public QFrame {
    Q_OBJECT
public:
    explicit MemoPanel(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // What the memo holds now (the user may have edited it).
    QString memoText() const;

    void setPanelWidth(int width);
    void setPanelHeight(int height);
    // Height of one line of the memo.
    int lineHeight() const;

    void setMemoColor(quint32 color);
    quint32 memoColor() const { return m_memoColor; }
    void setTextColor(quint32 color);
    void setBordered(bool bordered);
    void setMaxLength(int maxLength);
    int maxLength() const { return m_maxLength; }
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void setOnMemoPanelCommit(std::function<void()> onCommit) { m_onCommit = std::move(onCommit); }
    // Announces a refused character past maxLength; no message without one.
    void setPrompter(Prompter* prompter) { m_prompter = prompter; }

    QPlainTextEdit* memo() const { return m_memo; }

signals:
    // Once when the pointer comes over the panel, once when it leaves the panel (moving
    // between the panel and its memo counts as staying inside).
    void mouseEntered();
    void mouseLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fitHeight();
    void applyColors();
    bool refuseInput(const QString& typed);

    QPlainTextEdit* m_memo = nullptr;
    QString m_text;
    int m_maxLines = 10;
    int m_emptyLines = 2;
    quint32 m_memoColor = 0xFFFFFF;
    quint32 m_textColor = 0;
    bool m_bordered = true;
    int m_maxLength = 0;
    bool m_editable = false;
    bool m_mouseInside = false;
    std::function<void()> m_onCommit;
    Prompter* m_prompter = nullptr;
};
