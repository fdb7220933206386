// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_file_dialogs.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the program's file dialogs from inside their own modal event loop. Each test queues an
// answer with whenShown and then makes a dialog call that blocks until that answer accepts or
// rejects the dialog, so the answer must be queued first. Answers copy what they see into the
// test's locals, which are compared after the call returns. The files offered are empty ones in a
// temporary folder.
class QtFileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsNameTheProgramsFileTypes();
    void chosenFilesComeBackAndCancelGivesNone();

private:
    // Runs `answer` on the file dialog once it is shown.
    static void whenShown(std::function<void(QFileDialog*)> answer) {
        // The timer fires only once an event loop runs, here the dialog's. By then whenShown has
        // returned, so the lambda owns the moved function.
        QTimer::singleShot(0, [answer = std::move(answer)] {
            QFileDialog* dialog = nullptr;
            // The timer can fire before the dialog is the active modal widget, so this keeps
            // processing events until the cast succeeds.
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) !=
                        nullptr);
            answer(dialog);
        });
    }
    QString touch(const QString& name) const {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // value.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QTemporaryDir m_dir;
};

void QtFileDialogsTest::dialogsNameTheProgramsFileTypes() {
    // The upper-case suffix checks that the type is found regardless of case.
    const QString day = touch(QStringLiteral("monday.DTS"));
    const QString week = touch(QStringLiteral("week.dtw"));
    const QString other = touch(QStringLiteral("notes.txt"));
    QtFileDialogs dialogs;
    QString dayType, weekType, otherType;
    QStringList filters;
    whenShown([&](QFileDialog* dialog) {
        dayType = dialog->iconProvider()->type(QFileInfo(day));
        weekType = dialog->iconProvider()->type(QFileInfo(week));
        otherType = dialog->iconProvider()->type(QFileInfo(other));
        filters = dialog->nameFilters();
        dialog->reject();
    });
    dialogs.openFileName(QStringLiteral("Open"), m_dir.path(),
                         QStringLiteral("Schedule Files (*.dts);;All Files (*)"), 0);
    QCOMPARE(dayType, QStringLiteral("スケジュール・ファイル"));
    QCOMPARE(weekType, QStringLiteral("週間スケジュール・ファイル"));
    // The text for other files is Qt's own and may vary, so only its being distinct is checked.
    QVERIFY(!otherType.isEmpty() && otherType != dayType && otherType != weekType);
    QCOMPARE(filters, (QStringList{QStringLiteral("Schedule Files (*.dts)"),
                                   QStringLiteral("All Files (*)")}));
}

void QtFileDialogsTest::chosenFilesComeBackAndCancelGivesNone() {
    const QString day = touch(QStringLiteral("tuesday.dts"));
    QtFileDialogs dialogs;
    const QString filter = QStringLiteral("Schedule Files (*.dts);;All Files (*)");
    QString shownFilter;
    whenShown([&](QFileDialog* dialog) {
        shownFilter = dialog->selectedNameFilter();
        dialog->selectFile(day);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    // The filter index counts from 0, so 1 preselects "All Files (*)".
    QCOMPARE(dialogs.openFileName(QStringLiteral("Open"), m_dir.path(), filter, 1), day);
    QCOMPARE(shownFilter, QStringLiteral("All Files (*)"));

    // Saving over a file asks nothing in the dialog: the program asks itself.
    bool confirms = true;
    whenShown([&](QFileDialog* dialog) {
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(day);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    QCOMPARE(dialogs.saveFileName(QStringLiteral("Save As"), m_dir.path(), filter, 0), day);
    QVERIFY(!confirms);

    whenShown([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(dialogs.openFileNames(QStringLiteral("Open"), m_dir.path(), filter, 0).isEmpty());
}

QTEST_MAIN(QtFileDialogsTest)
#include "qt_file_dialogs_test.moc"
