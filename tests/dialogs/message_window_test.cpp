// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_window.h"
#include "message_window_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Checks how a message window sizes itself around its text and what its OK button does. The table
// for fitMessageWindow() fixes the arithmetic with plain numbers, and the tests with a real
// MessageWindow then compare the label, button and window with the same rules. The last two tests
// go through showMessage(): the window appears without blocking at the requested place, and OK
// hides it, or destroys it if setReleaseOnClose(true) was called before.
class MessageWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layoutRules_data();
    void layoutRules();
    void oneWordGivesNarrowWindow();
    void longTextWrapsInWideWindow();
    void showMessagePlacesWindowModeless();
    void okHidesUnlessReleased();
};

void MessageWindowTest::layoutRules_data() {
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("labelHeight");
    // line height 13, button 81 x 25
    QTest::newRow("short") << 40 << 150 << 13;
    // The window is 25 pixels wider than the text, but at least 150: 125 + 25 is exactly that
    // minimum.
    QTest::newRow("fits after margin") << 125 << 150 << 13;
    QTest::newRow("word wider than minimum label") << 140 << 165 << 13;
    QTest::newRow("middle") << 300 << 325 << 13;
    // 475 + 25 = 500 is the widest window; longer text wraps instead.
    QTest::newRow("at limit") << 475 << 500 << 13;
    // 1000 pixels of text in a label of 475 need a little over two lines, so three are reserved: 3
    // * 13 = 39.
    QTest::newRow("wide wraps") << 1000 << 500 << 13 * 3;
}

void MessageWindowTest::layoutRules() {
    QFETCH(int, textWidth);
    QFETCH(int, windowWidth);
    QFETCH(int, labelHeight);
    const MessageWindowLayout layout = fitMessageWindow(textWidth, 13, QSize(81, 25));
    QCOMPARE(layout.windowWidth, windowWidth);
    QCOMPARE(layout.label, QRect(10, 8, windowWidth - 25, labelHeight));
    // The halving drops the remainder: for a window of 150 the button starts at (150 - 81) / 2 =
    // 34. With a one-line label its top is 8 + 13 + 10 = 31, its lower edge 31 + 25 = 56, and the
    // window is 64 high.
    QCOMPARE(layout.button, QRect((windowWidth - 81) / 2, 8 + labelHeight + 10, 81, 25));
    // label + button + 60 is the outer height; the client area ends 8 pixels under OK.
    QCOMPARE(layout.windowHeight, layout.button.bottom() + 1 + 8);
}

void MessageWindowTest::oneWordGivesNarrowWindow() {
    MessageWindow window;
    window.setMessage(QStringLiteral("OK"));
    QCOMPARE(window.width(), 150);
    auto* label = window.findChild<QLabel*>(QStringLiteral("messageLabel"));
    QVERIFY(label);
    QCOMPARE(label->geometry().left(), 10);
    QCOMPARE(label->width(), 125);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("OK"));
    QCOMPARE(button->geometry().left(), (150 - button->width()) / 2);
    QCOMPARE(window.height(), button->geometry().bottom() + 1 + 8);
}

void MessageWindowTest::longTextWrapsInWideWindow() {
    MessageWindow window;
    const QString text =
        QStringLiteral("指定されたアラーム サウンド ファイルが見つかりません。").repeated(3);
    window.setMessage(text);
    QCOMPARE(window.width(), 500);
    auto* label = window.findChild<QLabel*>(QStringLiteral("messageLabel"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->width(), 475);
    const QFontMetrics metrics(label->font());
    // Every line of the wrapped text has room in the label.
    const int needed =
        metrics.boundingRect(QRect(0, 0, 475, 10000), Qt::TextWordWrap, text).height();
    QVERIFY(label->height() >= needed);
    // Makes sure the text really took more than one line; otherwise the check above would say
    // nothing about wrapping.
    QVERIFY(label->height() >= 2 * metrics.height());
    auto* button = window.findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(button->geometry().top(), label->geometry().bottom() + 1 + 10);
}

void MessageWindowTest::showMessagePlacesWindowModeless() {
    MessageWindow window;
    window.showMessage(QStringLiteral("アラーム エラー"), QStringLiteral("テスト"), 300, 400);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(window.windowTitle(), QStringLiteral("アラーム エラー"));
    // showMessage() takes the top before the left, while QPoint takes x first, so 300, 400 becomes
    // (400, 300).
    QCOMPARE(window.pos(), QPoint(400, 300));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("messageLabel"))->text(),
             QStringLiteral("テスト"));
}

void MessageWindowTest::okHidesUnlessReleased() {
    auto* kept = new MessageWindow;
    kept->showMessage(QStringLiteral("t"), QStringLiteral("m"), 0, 0);
    QPointer<MessageWindow> keptGuard(kept);
    QTest::mouseClick(kept->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    // deleteLater() acts through an event that a plain processEvents() may leave waiting, so it is
    // delivered here explicitly. The guard still being set then shows that OK had not scheduled a
    // deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(keptGuard);
    QVERIFY(!kept->isVisible());
    delete kept;

    auto* released = new MessageWindow;
    released->setReleaseOnClose(true);
    // The spy is set up before the click because the window itself can no longer be asked once it
    // is gone.
    QSignalSpy destroyed(released, &QObject::destroyed);
    released->showMessage(QStringLiteral("t"), QStringLiteral("m"), 0, 0);
    QTest::mouseClick(released->findChild<QPushButton*>(QStringLiteral("okButton")),
                      Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
}

QTEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
