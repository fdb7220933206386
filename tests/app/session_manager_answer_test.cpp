// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to the session manager at a logout: what is asked, what is kept, and whether
// the logout goes on.

#include "session_manager_answer.h"

#include <QCoreApplication>
#include <QTest>

// The session object is given three callbacks: one that asks the user, one that keeps a copy and
// one that names the current file. The tests script these and check what the session does with
// them.
class SessionManagerAnswerTest : public QObject {
    Q_OBJECT
private slots:
    void logoutGoesOnOrIsCancelled_data();
    void logoutGoesOnOrIsCancelled();
    void restartsWithTheDaysFile();
};

// Qt Test runs the test function once for each row. The column names and types must match those in
// QFETCH and QTEST. The first row carries Cancel, yet the logout goes on, which shows that the
// answer is not consulted without interaction.
void SessionManagerAnswerTest::logoutGoesOnOrIsCancelled_data() {
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("copiesKept");
    // Without interaction nothing may be asked: the copy keeps the edits.
    QTest::newRow("no interaction") << false << int(PromptAnswer::Cancel) << true << 0 << 1;
    // Yes and No differ only in the answer: both ask once, keep no copy and let the logout go on.
    QTest::newRow("saved") << true << int(PromptAnswer::Yes) << true << 1 << 0;
    QTest::newRow("not saved") << true << int(PromptAnswer::No) << true << 1 << 0;
    QTest::newRow("cancelled") << true << int(PromptAnswer::Cancel) << false << 1 << 0;
}

void SessionManagerAnswerTest::logoutGoesOnOrIsCancelled() {
    QFETCH(bool, interaction);
    QFETCH(int, answer);
    int questions = 0;
    int copiesKept = 0;
    SessionManagerAnswer session({[&] {
                                      ++questions;
                                      return PromptAnswer(answer);
                                  },
                                  [&] { ++copiesKept; }, [] { return QString(); }});
    // commitData() has to run before the counters are compared, since it is what calls the
    // callbacks.
    QTEST(session.commitData(interaction), "goesOn");
    QTEST(questions, "questions");
    QTEST(copiesKept, "copiesKept");
}

void SessionManagerAnswerTest::restartsWithTheDaysFile() {
    QString file;
    // `file` is captured by reference, so the same session sees the later assignment when
    // restartCommand() asks again.
    SessionManagerAnswer session(
        {[] { return PromptAnswer::Yes; }, [] {}, [&file] { return file; }});
    const QString program = QCoreApplication::applicationFilePath();
    // With no file name the command is the program alone, without an empty argument.
    QCOMPARE(session.restartCommand(), QStringList{program});
    file = QStringLiteral("/home/me/day one.dts");
    // The path stays one list element despite its space, with no quoting.
    QCOMPARE(session.restartCommand(), (QStringList{program, file}));
}

QTEST_MAIN(SessionManagerAnswerTest)
#include "session_manager_answer_test.moc"
