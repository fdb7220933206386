// SPDX-License-Identifier: GPL-3.0-or-later
#include "insert_at_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

// Builds a form that collects a start, a duration and a name, and hands them back as a frame. The
// constructor creates the fields with blank labels; retranslate then fills in the texts, and runs
// again when the language changes. A change of the name runs updateOk, which disables OK while the
// name is blank. frame() reads the fields at the moment of the call, so no copy has to be kept in
// step.
QTimeEdit* timeBox(QWidget* parent, const char* name, const QTime& value) {
    auto* box = new QTimeEdit(value, parent);
    box->setObjectName(QLatin1String(name));
    box->setDisplayFormat(QStringLiteral("HH:mm"));
    box->setWrapping(true);
    return box;
}

ScheduleTime scheduleTime(const QTime& time) {
    return ScheduleTime(quint8(time.hour()), quint8(time.minute()), 0);
}

} // namespace

InsertAtDialog::InsertAtDialog(const QStringList& names, const QTime& start, QWidget* parent)
    : QDialog(parent), m_start(timeBox(this, "insertStartEdit", start)),
      m_duration(timeBox(this, "insertDurationEdit", QTime(0, 30))), m_name(new QComboBox(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("insertAtDialog"));
    // A duration of zero cannot be entered; the shortest is one minute.
    m_duration->setMinimumTime(QTime(0, 1));
    m_name->setObjectName(QStringLiteral("insertNameBox"));
    m_name->setEditable(true);
    // Without this, pressing Enter in the box would add the typed text to the offered names.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->addItems(names);
    // Adding items to an empty box selects the first one; -1 clears that choice, so the name
    // starts blank.
    m_name->setCurrentIndex(-1);
    m_name->lineEdit()->setMaxLength(int(ScheduleFrame::kMaxNameLength));
    auto* form = new QFormLayout(this);
    for (QWidget* field : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_duration),
                           static_cast<QWidget*>(m_name)}) {
        // The label gets its text in retranslate, which looks it up through the field. A field
        // added here needs an entry there too, or its label stays blank.
        auto* label = new QLabel(this);
        label->setBuddy(field);
        form->addRow(label, field);
    }
    form->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QComboBox::currentTextChanged, this, &InsertAtDialog::updateOk);
    // Must follow the addRow calls: before them labelForField finds no label, and setText would be
    // called on null.
    retranslate();
    updateOk();
    // Typing starts with the hour of the start.
    m_start->setFocus();
    m_start->setSelectedSection(QDateTimeEdit::HourSection);
}

ScheduleFrame InsertAtDialog::frame() const {
    ScheduleFrame frame;
    frame.setStart(scheduleTime(m_start->time()));
    frame.setDuration(scheduleTime(m_duration->time()));
    frame.setName(m_name->currentText().trimmed());
    return frame;
}

void InsertAtDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void InsertAtDialog::retranslate() {
    setWindowTitle(tr("Insert At"));
    auto* form = static_cast<QFormLayout*>(layout());
    const std::pair<QWidget*, QString> labels[] = {
        {m_start, tr("&Start:")}, {m_duration, tr("&Duration:")}, {m_name, tr("&Item name:")}};
    for (const auto& [field, text] : labels) {
        qobject_cast<QLabel*>(form->labelForField(field))->setText(text);
    }
}

void InsertAtDialog::updateOk() {
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_name->currentText().trimmed().isEmpty());
}
