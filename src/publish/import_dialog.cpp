// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Both radio buttons have the dialog as their parent, so Qt lets only one of them be checked at a
// time; fromFile() relies on that. The widgets made here belong to the dialog and are deleted with
// it.
ImportDialog::ImportDialog(const QString& url, const QString& user, const QString& certificateFile,
                           const QString& icsFile, QDate date, const CalendarFinder& findCalendar,
                           QWidget* parent)
    : QDialog(parent), m_calendarChoice(new QRadioButton(tr("From the calendar (CalDAV)"), this)),
      m_fileChoice(new QRadioButton(tr("From an iCalendar file (.ics)"), this)),
      m_urlEdit(new QLineEdit(url, this)), m_userEdit(new QLineEdit(user, this)),
      m_passwordEdit(new QLineEdit(this)), m_certificateEdit(new QLineEdit(certificateFile, this)),
      m_fileEdit(new QLineEdit(icsFile, this)), m_dateEdit(new QDateEdit(date, this)) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("Import from Calendar"));
    m_calendarChoice->setObjectName(QStringLiteral("importFromCalendarChoice"));
    m_fileChoice->setObjectName(QStringLiteral("importFromFileChoice"));
    // Holds the same pointers as the members, so the shared helpers work on the very fields that
    // the accessors read.
    const CalendarFields fields{m_urlEdit, m_userEdit, m_passwordEdit, m_certificateEdit};
    prepareCalendarFields(fields);
    // Set after prepareCalendarFields(), so this hint is the one that remains.
    m_passwordEdit->setPlaceholderText(tr("(kept in the secret store)"));
    m_fileEdit->setObjectName(QStringLiteral("icsFileEdit"));
    m_dateEdit->setObjectName(QStringLiteral("importDateEdit"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    const QFontMetrics metrics(m_urlEdit->font());
    // Room for forty letters in the field's own font, so it grows with the font: an x of 7 pixels
    // gives 280.
    m_urlEdit->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('x')) * 40);

    QLayout* address = addressRowWithFind(fields, findCalendar, this);
    auto* browseButton = new QPushButton(tr("Browse..."), this);
    browseButton->setObjectName(QStringLiteral("browseIcsButton"));
    connect(browseButton, &QPushButton::clicked, this, &ImportDialog::browse);
    auto* file = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the path, while the button keeps its own size.
    file->addWidget(m_fileEdit, 1);
    file->addWidget(browseButton);

    auto* form = new QFormLayout(this);
    form->addRow(m_calendarChoice);
    form->addRow(tr("Calendar address (CalDAV):"), address);
    form->addRow(tr("User:"), m_userEdit);
    form->addRow(tr("Password:"), m_passwordEdit);
    form->addRow(tr("Certificate authority file:"), m_certificateEdit);
    form->addRow(m_fileChoice);
    form->addRow(tr("File:"), file);
    form->addRow(tr("Date:"), m_dateEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("importButtons"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    // OK closes the dialog without checking the fields; importDay() finds a bad address or file
    // after exec() returns.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // A file handed over is the source; the calendar otherwise.
    (icsFile.isEmpty() ? m_calendarChoice : m_fileChoice)->setChecked(true);
    // Typing into a source chooses it.
    for (QLineEdit* edit : {m_urlEdit, m_userEdit, m_passwordEdit, m_certificateEdit})
        connect(edit, &QLineEdit::textEdited, m_calendarChoice,
                [this] { m_calendarChoice->setChecked(true); });
    // textEdited comes only from the user's editing, not from setText(), so browse() has to choose
    // the file source itself.
    connect(m_fileEdit, &QLineEdit::textEdited, m_fileChoice,
            [this] { m_fileChoice->setChecked(true); });
}

// Starts from the path already in the field. Cancelling gives an empty path, which leaves both the
// field and the chosen source alone.
void ImportDialog::browse() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import from Calendar"), m_fileEdit->text(),
                                     tr("iCalendar Files (*.ics);;All Files (*)"));
    if (path.isEmpty())
        return;
    m_fileEdit->setText(path);
    m_fileChoice->setChecked(true);
}

// One button tells both cases apart: the constructor checks one of the two and they exclude each
// other, so false means the calendar.
bool ImportDialog::fromFile() const {
    return m_fileChoice->isChecked();
}

QString ImportDialog::icsFile() const {
    return m_fileEdit->text().trimmed();
}

// Trimmed because importDay() parses the address in StrictMode, which does not repair stray spaces
// from pasting.
QString ImportDialog::url() const {
    return m_urlEdit->text().trimmed();
}

QString ImportDialog::user() const {
    return m_userEdit->text().trimmed();
}

// Not trimmed, unlike the other texts, since a space can be part of a password.
QString ImportDialog::password() const {
    return m_passwordEdit->text();
}

// A field of nothing but spaces counts as empty, so calendar_target::complete() reads no
// certificate file.
QString ImportDialog::certificateFile() const {
    return m_certificateEdit->text().trimmed();
}

// importDay() uses this date twice, to fetch the day and to decode it; for a file it picks the day
// at the decoding step.
QDate ImportDialog::date() const {
    return m_dateEdit->date();
}
