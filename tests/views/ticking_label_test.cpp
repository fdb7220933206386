// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_texts.h"
#include "fixed_colors.h"
#include "fonts.h"
#include "ticking_label.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <cstring>

namespace {

// The clock of the side panel and the skin window, and the side panel's time left, as the
// Qt controls they replace were made.
QFont clockFont() {
    return fonts::font(QStringLiteral("Century Gothic"), -28, true);
}
QFont skinFont() {
    QFont font = fonts::font(QStringLiteral("Verdana"), -12, true);
    font.setItalic(true);
    return font;
}
QFont fieldFont() {
    return fonts::font(QStringLiteral("Century Gothic"), -15);
}

// The parent owns the edit. Frame, alignment, background and font all affect the pixels, so
// changing one here changes what TickingLabel is measured against.
QLineEdit* referenceField(const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAutoFillBackground(true);
    edit->setFont(fieldFont());
    // The height comes from the size hint, which depends on the font, so this has to follow
    // setFont().
    edit->resize(90, edit->sizeHint().height());
    return edit;
}

// Window and Base differ, so a control that fills its background from the wrong role shows up as a
// pixel difference.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

// Both sides of a comparison go through one format, so that == compares pixels and not storage.
// grab() also renders the whole widget anew, whatever is on the screen.
QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every face the clock and the countdown show, in both clocks, with and without seconds,
// in either language's 12-hour style.
QStringList clockTexts() {
    QStringList texts;
    const ScheduleTime times[] = {ScheduleTime(0, 30, 0), ScheduleTime(4, 45, 9),
                                  ScheduleTime(12, 7, 48), ScheduleTime(23, 59, 59)};
    for (const auto style :
         {clock_texts::TwelveHourStyle::MarkFirst, clock_texts::TwelveHourStyle::MarkAfter})
        for (bool use24H : {true, false})
            for (bool seconds : {false, true})
                for (const ScheduleTime& time : times)
                    texts << clock_texts::clockFace(time, use24H, seconds, style).text;
    // 2 styles x 2 clocks x 2 seconds settings x 4 times = 32 entries; equal texts are not
    // removed.
    return texts;
}

// The rectangles painted into a widget.
class PaintSpy : public QObject {
public:
    // Grows with each paint until the test empties it, so reset it before the change to be
    // measured.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget; true would swallow it and nothing would be
        // painted.
        return false;
    }
};

} // namespace

// The real Qt controls serve as the reference, built next to each TickingLabel with the same text,
// font and parent, so no expected pixels or states are stored here.
class TickingLabelTest : public QObject {
    Q_OBJECT
private slots:
    // Same pixels as the side panel's QLabel and frameless read-only QLineEdit it replaces,
    // for every face, on the light and the dark palette. (The skin clock draws centred as it
    // did before.)
    void drawsAsTheControlItReplaces() {
        for (const bool dark : {false, true}) {
            QWidget parent;
            // Set before the children are made; they take their colours from the parent.
            parent.setPalette(dark ? darkPalette() : QApplication::palette());
            for (const QString& text : clockTexts()) {
                const QString where = QStringLiteral("%1 (%2)").arg(
                    text, dark ? QStringLiteral("dark") : QStringLiteral("light"));

                // The label, the clock and the field below are stack children declared after their
                // parents, so they go first and no parent deletes them.
                QLabel label(text, &parent);
                label.setFont(clockFont());
                label.setAutoFillBackground(true);
                label.adjustSize();
                TickingLabel clock(TickingLabel::Kind::Label, text, &parent);
                clock.setFont(clockFont());
                clock.setAutoFillBackground(true);
                clock.adjustSize();
                // The widget's own size hint is tested here, and images of different sizes could
                // not be equal anyway.
                QCOMPARE(clock.size(), label.size());
                QVERIFY2(picture(clock) == picture(label), qPrintable(where));

                // Edit and field share this panel, so its fixed colours reach both alike. It
                // deletes the edit at the end of each round.
                QWidget fieldPanel(&parent);
                setFixedColors(&fieldPanel, QColor(192, 220, 192));
                QLineEdit* edit = referenceField(text, &fieldPanel);
                TickingLabel field(TickingLabel::Kind::ReadOnlyField, text, &fieldPanel);
                field.setFont(fieldFont());
                field.setAutoFillBackground(true);
                // The field takes the edit's size instead of its own hint, so only the drawing is
                // compared.
                field.resize(edit->size());
                QVERIFY2(picture(field) == picture(*edit), qPrintable(where));
            }
        }
    }

    // A tick repaints the characters that changed, and what reaches the screen is the whole
    // new text: the clock turning through a minute and an hour, the countdown running down,
    // and the 12-hour text growing a digit (which moves every character).
    void aNewTextRepaintsOnlyTheCharactersThatChanged() {
        struct Case {
            TickingLabel::Kind kind;
            TickingLabel::Placement placement;
            QFont font;
            QStringList texts;
        };
        // Every second of a minute that ends an hour, and on into the next.
        QStringList seconds;
        // Second 60 carries into the hour: 9:59:00 + 60 s is 10:00:00, and the last text is
        // 10:00:02.
        for (int second = 0; second <= 62; ++second)
            seconds << (ScheduleTime(9, 59, 0) + ScheduleTime(0, 0, quint8(second)))
                           .formatTime(QLatin1Char(':'), true, false);
        QStringList countdown;
        // Runs from 1:00:01 down to 0:58:59, so it crosses the hour (1:00:00 to 0:59:59) and then
        // a minute (0:59:00 to 0:58:59).
        for (int second = 0; second <= 62; ++second)
            countdown << (ScheduleTime(1, 0, 1) - ScheduleTime(0, 0, quint8(second)))
                             .formatTime(QLatin1Char(':'), true, false);
        const Case cases[] = {
            {TickingLabel::Kind::Label, TickingLabel::Placement::Left, clockFont(), seconds},
            {TickingLabel::Kind::ReadOnlyField, TickingLabel::Placement::Left, fieldFont(),
             countdown},
            {TickingLabel::Kind::Label,
             TickingLabel::Placement::Centred,
             skinFont(),
             {QStringLiteral("10:20:30"), QStringLiteral("10:20:31"), QStringLiteral("10:20:41")}},
            {TickingLabel::Kind::ReadOnlyField,
             TickingLabel::Placement::Left,
             fieldFont(),
             {QStringLiteral("01:30:00"), QStringLiteral("01:29:59"), QStringLiteral("01:29:58")}},
            {TickingLabel::Kind::Label,
             TickingLabel::Placement::Left,
             clockFont(),
             {QStringLiteral("9:59"), QStringLiteral("10:00")}},
        };
        // Neighbouring texts of a case must differ, or the search for the first changed character
        // below would run off the end of the string.
        for (const Case& c : cases) {
            QWidget window;
            window.resize(300, 80);
            auto* label = new TickingLabel(c.kind, c.texts.first(), &window);
            label->setFont(c.font);
            label->setAutoFillBackground(true);
            label->setPlacement(c.placement);
            label->move(10, 10);
            // Sized after setFont(), since the hint depends on the font. The 12 spare pixels leave
            // room for left and centred placement to differ.
            label->resize(label->sizeHint() + QSize(12, 0));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Delivers the paints still pending from showing the window, so that the spy installed
            // next sees only those caused by setText().
            QCoreApplication::processEvents();
            PaintSpy spy;
            label->installEventFilter(&spy);
            // The first text is skipped because the constructor already set it.
            for (const QString& text : c.texts.mid(1)) {
                const QString shownBefore = label->text();
                spy.painted = QRegion();
                label->setText(text);
                // A widget's update() only queues a paint; running the events here makes it happen
                // before the region is read.
                QCoreApplication::processEvents();
                // Taken before grab() below paints the whole label again.
                const QRect repainted = spy.painted.boundingRect();
                // Reads the pixels really on the screen, where remains of the old text would show.
                // The label's position is given because the grab is relative to the window.
                const QImage onScreen = window.screen()
                                            ->grabWindow(window.winId(), label->x(), label->y(),
                                                         label->width(), label->height())
                                            .toImage()
                                            .convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(onScreen == picture(*label), qPrintable(shownBefore + u" -> " + text));
                // Another length can move every character, so the whole width must be repainted.
                // Past this point both texts are equally long, which the index comparison relies
                // on.
                if (text.size() != shownBefore.size()) {
                    QCOMPARE(repainted.width(), label->width());
                    continue;
                }
                // From the first changed character to the last, with their anti-aliased edges.
                qsizetype first = 0;
                while (text.at(first) == shownBefore.at(first))
                    ++first;
                // From 01:30:00 to 01:29:59 the change spans index 3 to 7, "29:59"; from 10:20:31
                // to 10:20:41 it is index 6 alone.
                qsizetype last = text.size() - 1;
                while (text.at(last) == shownBefore.at(last))
                    --last;
                const qreal changed =
                    QFontMetricsF(c.font).horizontalAdvance(text.mid(first, last - first + 1));
                // The 6 pixels cover glyph edges that reach beyond the advance. Repainting the
                // whole text for one changed digit would exceed the limit.
                QVERIFY2(repainted.width() <= qCeil(changed) + 6,
                         qPrintable(shownBefore + u" -> " + text));
            }
        }
    }

    // A screen reader meets what it met before: the clock as a label named by its time, the
    // countdown as a read-only text field named by its caption, its text the value.
    void readsAsTheControlItReplaces() {
        QWidget panel;
        auto* caption = new QLabel(QStringLiteral("Remaining"), &panel);
        QLineEdit* edit = referenceField(QStringLiteral("00:09:59"), &panel);
        // A QLabel has one buddy, so the edit needs a caption of its own, with the same text so
        // that both names agree.
        auto* editCaption = new QLabel(QStringLiteral("Remaining"), &panel);
        editCaption->setBuddy(edit);
        auto* field =
            new TickingLabel(TickingLabel::Kind::ReadOnlyField, QStringLiteral("00:09:59"), &panel);
        caption->setBuddy(field);
        auto* label = new QLabel(QStringLiteral("10:20:30"), &panel);
        auto* clock =
            new TickingLabel(TickingLabel::Kind::Label, QStringLiteral("10:20:30"), &panel);
        panel.show();
        // The states compared below include flags that depend on being shown, so the panel has to
        // be up first.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // A failing check returns from the lambda only: the failure is recorded, but the later
        // calls still run.
        const auto same = [](QWidget* mine, QWidget* qts) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(mine);
            QAccessibleInterface* b = QAccessible::queryAccessibleInterface(qts);
            QCOMPARE(a->role(), b->role());
            const QAccessible::State sa = a->state();
            const QAccessible::State sb = b->state();
            // Compares all the flags in one go, so a difference in any of them, such as read-only
            // or focusable, fails.
            QVERIFY(std::memcmp(&sa, &sb, sizeof sa) == 0);
            for (const auto type : {QAccessible::Name, QAccessible::Value})
                QCOMPARE(a->text(type), b->text(type));
            // Checked first, since a mismatch returns here: if the first has a text interface, the
            // second is known to have one too.
            QCOMPARE(a->textInterface() != nullptr, b->textInterface() != nullptr);
            if (QAccessibleTextInterface* text = a->textInterface()) {
                QAccessibleTextInterface* theirs = b->textInterface();
                QCOMPARE(text->characterCount(), theirs->characterCount());
                QCOMPARE(text->text(0, text->characterCount()),
                         theirs->text(0, theirs->characterCount()));
                QCOMPARE(text->cursorPosition(), theirs->cursorPosition());
                QCOMPARE(text->selectionCount(), theirs->selectionCount());
                QCOMPARE(a->editableTextInterface() != nullptr,
                         b->editableTextInterface() != nullptr);
            }
        };
        same(field, edit);
        same(clock, label);
        // Both pairs are changed and compared again, so a name or value fixed at construction
        // would be caught.
        field->setText(QStringLiteral("00:09:58"));
        edit->setText(QStringLiteral("00:09:58"));
        clock->setText(QStringLiteral("10:20:31"));
        label->setText(QStringLiteral("10:20:31"));
        same(field, edit);
        same(clock, label);
    }
};

// Provides the QApplication that painting and accessibility need; the .moc include must stay
// because the test class lives in this .cpp file.
QTEST_MAIN(TickingLabelTest)
#include "ticking_label_test.moc"
