// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_dialog.h"

#include "test_language.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives null when the dialog has no label of that name. Several tests rely on this to show that an
// empty field creates no control.
QLabel* line(const QWidget& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

// Builds VersionDialog from the record of tidemarkVersionConfig(), changed field by field, and
// checks which controls appear, what they say and where they stand. The expected texts are
// Japanese, so the one test that switches to English switches back at its end.
class VersionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void rightsLine_data();
    void rightsLine();
    void showsTidemarkRecord();
    void linesFollowTheLayoutRules();
    void absentFieldsCreateNoControls();
    void withoutRecordOnlyOkIsShown();
    void okClosesShowVersion();
};

void VersionDialogTest::rightsLine_data() {
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<QString>("expected");
    // A last year of -1 or 0, or one equal to the first, leaves the first year alone. Only a
    // differing one makes a range, as 2026 and 2028 give "2026-2028".
    QTest::newRow("last year -1") << 2026 << -1 << QStringLiteral("Copyright © 2026");
    QTest::newRow("last year 0") << 2026 << 0 << QStringLiteral("Copyright © 2026");
    QTest::newRow("range") << 2026 << 2028 << QStringLiteral("Copyright © 2026-2028");
    QTest::newRow("same year") << 2026 << 2026 << QStringLiteral("Copyright © 2026");
    // Without a first year there is no rights line, whatever the last year is. The empty text
    // tells the test to expect no label.
    QTest::newRow("no first year") << -1 << 2028 << QString();
}

void VersionDialogTest::rightsLine() {
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(QString, expected);
    VersionInfo record = tidemarkVersionConfig();
    // The record stores years as qint16 while the test columns are int, hence the casts. All
    // values in the table fit.
    record.firstYear = qint16(firstYear);
    record.lastYear = qint16(lastYear);
    VersionDialog dialog(nullptr, &record);
    QLabel* rights = line(dialog, "rightsLabel");
    if (expected.isEmpty()) {
        QVERIFY(!rights);
        return;
    }
    QVERIFY(rights);
    QCOMPARE(rights->text(), expected);
}

void VersionDialogTest::showsTidemarkRecord() {
    const VersionInfo record = tidemarkVersionConfig();
    // The unset last year is the reason why the rights line below shows 2026 alone.
    QCOMPARE(record.lastYear, qint16(-1));
    VersionDialog dialog(nullptr, &record);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("タイド マーク バージョン情報"));
    QCOMPARE(line(dialog, "productNameLabel")->text(), QStringLiteral("Tidemark"));
    QCOMPARE(line(dialog, "versionLabel")->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(line(dialog, "rightsLabel")->text(), QStringLiteral("Copyright © 2026"));
    QCOMPARE(line(dialog, "holderNameLabel")->text(), QStringLiteral("Orbelin"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
             QStringLiteral("O K"));

    // The program icon at its place, painted (not an empty image).
    QLabel* icon = line(dialog, "iconImage");
    QVERIFY(icon && icon->isVisible());
    QCOMPARE(icon->geometry(), QRect(10, 5, 32, 32));
    const QImage painted = icon->pixmap().toImage();
    QCOMPARE(painted.size(), QSize(32, 32));
    // An opaque centre rules out an empty picture, and a corner that is not fully opaque rules out
    // a plain filled square.
    QVERIFY(qAlpha(painted.pixel(16, 16)) == 255);
    QVERIFY(qAlpha(painted.pixel(0, 0)) < 255);
    // The program's record names neither a form icon nor a bitmap, so their labels must not exist
    // at all.
    QVERIFY(!line(dialog, "formIconImage"));
    QVERIFY(!line(dialog, "bitmapImage"));
    if (qEnvironmentVariableIsSet("TIDEMARK_SCREENSHOTS"))
        dialog.grab().save(QStringLiteral("/tmp/version_dialog.png"));

    // The spaced "O K" is the Japanese caption; English reads "OK".
    useLanguage(kLanguageEnglish);
    // The record and the dialog are both made after the switch, so both take their texts in
    // English.
    const VersionInfo english = tidemarkVersionConfig();
    VersionDialog about(nullptr, &english);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tidemark"));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
             QStringLiteral("OK"));
    useLanguage(kLanguageJapanese);
}

void VersionDialogTest::linesFollowTheLayoutRules() {
    VersionInfo record = tidemarkVersionConfig();
    // The program's record leaves this line out. With it, all five text labels exist and the whole
    // column can be measured.
    record.extraLine = QStringLiteral("一日の予定を時計の上に");
    VersionDialog dialog(nullptr, &record);
    dialog.show();
    // In order from top to bottom, because the loop below compares each label with the one before
    // it.
    const QList<QLabel*> lines{line(dialog, "productNameLabel"), line(dialog, "versionLabel"),
                               line(dialog, "rightsLabel"), line(dialog, "holderNameLabel"),
                               line(dialog, "extraLineLabel")};
    for (QLabel* label : lines)
        QVERIFY(label && label->isVisible());

    // The 16-point product font is 21 pixels high: top (−21 + 26) / 2 + 5, height 6 + 21.
    QCOMPARE(lines[0]->y(), 7);
    // The division above works on whole numbers: 5 / 2 gives 2, and 2 + 5 = 7. Both figures hold
    // only while the product font is 21 pixels high.
    QCOMPARE(lines[0]->height(), 27);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect r = lines[i]->geometry();
        // Centred in the width of 300, rounded down: a label 101 wide would start at 199 / 2 = 99.
        QCOMPARE(r.left(), (300 - r.width()) / 2);
        QVERIFY(r.width() >= lines[i]->fontMetrics().horizontalAdvance(lines[i]->text()));
        // bottom() is the last row inside the label, so adding 2 leaves one free row between two
        // labels. The first label has nothing above it to compare with.
        if (i > 0)
            QCOMPARE(r.top(), lines[i - 1]->geometry().bottom() + 2);
    }
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    // Adding 3 leaves two free rows above the button: with the last label ending at row 150, it
    // starts at 153.
    QCOMPARE(ok->y(), lines.last()->geometry().bottom() + 3);
    QCOMPARE(ok->width(), 100);
    QCOMPARE(ok->x(), 100);
    // The width is fixed and the height follows the content, ending 8 pixels below the button.
    QCOMPARE(dialog.size(), QSize(300, ok->geometry().bottom() + 1 + 8));
    if (qEnvironmentVariableIsSet("TIDEMARK_SCREENSHOTS"))
        dialog.grab().save(QStringLiteral("/tmp/version_dialog_extra.png"));
}

void VersionDialogTest::absentFieldsCreateNoControls() {
    VersionInfo record = tidemarkVersionConfig();
    // An id of 0 stands for no icon, so its label must be missing, unlike the two pictures below,
    // which get a label that stays hidden.
    record.iconId = 0;
    record.formIconId = programIconResource;
    record.bitmapId = programIconResource;
    record.holderName.clear();
    record.notes = QStringLiteral("first\nsecond");
    VersionDialog dialog(nullptr, &record);
    dialog.show();
    QVERIFY(!line(dialog, "iconImage"));
    QVERIFY(!line(dialog, "holderNameLabel"));
    QVERIFY(!line(dialog, "extraLineLabel"));
    // Form icon and bitmap are loaded but not shown; the form icon becomes the window's.
    QVERIFY(line(dialog, "formIconImage") && !line(dialog, "formIconImage")->isVisible());
    QVERIFY(line(dialog, "bitmapImage") && !line(dialog, "bitmapImage")->isVisible());
    QVERIFY(!dialog.windowIcon().isNull());
    // The notes get a control that is filled but never shown. Like the hidden pictures it takes up
    // no room, which the position of the button at the end confirms.
    auto* notes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("notesMemo"));
    QVERIFY(notes && !notes->isVisible());
    QVERIFY(notes->isReadOnly());
    QCOMPARE(notes->focusPolicy(), Qt::NoFocus);
    // The button follows the rights line directly.
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->y(),
             line(dialog, "rightsLabel")->geometry().bottom() + 3);
}

void VersionDialogTest::withoutRecordOnlyOkIsShown() {
    // With no record given there is no title, label or notes field, but the button must remain so
    // that the dialog can be closed.
    VersionDialog dialog(nullptr);
    dialog.show();
    QVERIFY(dialog.windowTitle().isEmpty());
    QVERIFY(dialog.findChildren<QLabel*>().isEmpty());
    QVERIFY(!dialog.findChild<QPlainTextEdit*>());
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(ok && ok->isVisible());
}

void VersionDialogTest::okClosesShowVersion() {
    bool sawDialog = false;
    // showVersion() blocks in its own event loop, and this runs inside it. The dialog is not
    // handed out, so it is found as the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<VersionDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Kept in a variable of the test because the dialog is closed by the time the result is
        // checked.
        sawDialog = dialog->windowTitle() == QStringLiteral("タイド マーク バージョン情報");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    });
    QCOMPARE(showVersion(nullptr), int(QDialog::Accepted));
    // Shows that the timer really ran and met the dialog with the expected title.
    QVERIFY(sawDialog);
}

QTEST_MAIN(VersionDialogTest)
#include "version_dialog_test.moc"
