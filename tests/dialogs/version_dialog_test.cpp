#include "version_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QLabel* line(const QWidget& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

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
    QTest::newRow("last year -1") << 2026 << -1 << QStringLiteral("Copyright © 2026");
    QTest::newRow("last year 0") << 2026 << 0 << QStringLiteral("Copyright © 2026");
    QTest::newRow("range") << 2026 << 2028 << QStringLiteral("Copyright © 2026-2028");
    QTest::newRow("same year") << 2026 << 2026 << QStringLiteral("Copyright © 2026");
    QTest::newRow("no first year") << -1 << 2028 << QString();
}

void VersionDialogTest::rightsLine() {
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(QString, expected);
    VERDLGresCFG_S record = tidemarkVersionConfig();
    record.firstYear = qint16(firstYear);
    record.lastYear = qint16(lastYear);
    TJVersionDialog dialog(nullptr, &record);
    QLabel* rights = line(dialog, "RightsLabel");
    if (expected.isEmpty()) {
        QVERIFY(!rights);
        return;
    }
    QVERIFY(rights);
    QCOMPARE(rights->text(), expected);
}

void VersionDialogTest::showsTidemarkRecord() {
    const VERDLGresCFG_S record = tidemarkVersionConfig();
    QCOMPARE(record.lastYear, qint16(-1));
    TJVersionDialog dialog(nullptr, &record);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("タイド マーク バージョン情報"));
    QCOMPARE(line(dialog, "ProductNameLabel")->text(), QStringLiteral("Tidemark"));
    QCOMPARE(line(dialog, "VersionLabel")->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(line(dialog, "RightsLabel")->text(), QStringLiteral("Copyright © 2026"));
    QCOMPARE(line(dialog, "HolderNameLabel")->text(), QStringLiteral("Orbelin"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Button_OK"))->text(),
             QStringLiteral("O K"));

    // The program icon at its place, painted (not an empty image).
    QLabel* icon = line(dialog, "IconImage");
    QVERIFY(icon && icon->isVisible());
    QCOMPARE(icon->geometry(), QRect(10, 5, 32, 32));
    const QImage painted = icon->pixmap().toImage();
    QCOMPARE(painted.size(), QSize(32, 32));
    QVERIFY(qAlpha(painted.pixel(16, 16)) == 255);
    QVERIFY(qAlpha(painted.pixel(0, 0)) < 255);
    QVERIFY(!line(dialog, "FormIconImage"));
    QVERIFY(!line(dialog, "BitmapImage"));
    if (qEnvironmentVariableIsSet("TIDEMARK_SCREENSHOTS"))
        dialog.grab().save(QStringLiteral("/tmp/version_dialog.png"));
}

void VersionDialogTest::linesFollowTheLayoutRules() {
    VERDLGresCFG_S record = tidemarkVersionConfig();
    record.extraLine = QStringLiteral("一日の予定を時計の上に");
    TJVersionDialog dialog(nullptr, &record);
    dialog.show();
    const QList<QLabel*> lines{line(dialog, "ProductNameLabel"), line(dialog, "VersionLabel"),
                               line(dialog, "RightsLabel"), line(dialog, "HolderNameLabel"),
                               line(dialog, "ExtraLineLabel")};
    for (QLabel* label : lines)
        QVERIFY(label && label->isVisible());

    // The 16-point product font is 21 pixels high: top (−21 + 26) / 2 + 5, height 6 + 21.
    QCOMPARE(lines[0]->y(), 7);
    QCOMPARE(lines[0]->height(), 27);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect r = lines[i]->geometry();
        QCOMPARE(r.left(), (300 - r.width()) / 2);
        QVERIFY(r.width() >= lines[i]->fontMetrics().horizontalAdvance(lines[i]->text()));
        if (i > 0)
            QCOMPARE(r.top(), lines[i - 1]->geometry().bottom() + 2);
    }
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button_OK"));
    QCOMPARE(ok->y(), lines.last()->geometry().bottom() + 3);
    QCOMPARE(ok->width(), 100);
    QCOMPARE(ok->x(), 100);
    QCOMPARE(dialog.size(), QSize(300, ok->geometry().bottom() + 1 + 8));
    if (qEnvironmentVariableIsSet("TIDEMARK_SCREENSHOTS"))
        dialog.grab().save(QStringLiteral("/tmp/version_dialog_extra.png"));
}

void VersionDialogTest::absentFieldsCreateNoControls() {
    VERDLGresCFG_S record = tidemarkVersionConfig();
    record.iconId = 0;
    record.formIconId = programIconResource;
    record.bitmapId = programIconResource;
    record.holderName.clear();
    record.notes = QStringLiteral("first\nsecond");
    TJVersionDialog dialog(nullptr, &record);
    dialog.show();
    QVERIFY(!line(dialog, "IconImage"));
    QVERIFY(!line(dialog, "HolderNameLabel"));
    QVERIFY(!line(dialog, "ExtraLineLabel"));
    // Form icon and bitmap are loaded but not shown; the form icon becomes the window's.
    QVERIFY(line(dialog, "FormIconImage") && !line(dialog, "FormIconImage")->isVisible());
    QVERIFY(line(dialog, "BitmapImage") && !line(dialog, "BitmapImage")->isVisible());
    QVERIFY(!dialog.windowIcon().isNull());
    auto* notes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("NotesMemo"));
    QVERIFY(notes && !notes->isVisible());
    QVERIFY(notes->isReadOnly());
    QCOMPARE(notes->focusPolicy(), Qt::NoFocus);
    // The button follows the rights line directly.
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("Button_OK"))->y(),
             line(dialog, "RightsLabel")->geometry().bottom() + 3);
}

void VersionDialogTest::withoutRecordOnlyOkIsShown() {
    TJVersionDialog dialog(nullptr);
    dialog.show();
    QVERIFY(dialog.windowTitle().isEmpty());
    QVERIFY(dialog.findChildren<QLabel*>().isEmpty());
    QVERIFY(!dialog.findChild<QPlainTextEdit*>());
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button_OK"));
    QVERIFY(ok && ok->isVisible());
}

void VersionDialogTest::okClosesShowVersion() {
    bool sawDialog = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<TJVersionDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        sawDialog = dialog->windowTitle() == QStringLiteral("タイド マーク バージョン情報");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button_OK")),
                          Qt::LeftButton);
    });
    QCOMPARE(showVersion(nullptr), int(QDialog::Accepted));
    QVERIFY(sawDialog);
}

QTEST_MAIN(VersionDialogTest)
#include "version_dialog_test.moc"
