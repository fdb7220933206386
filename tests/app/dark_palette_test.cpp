// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark palette every text painted on a fixed light background keeps its dark text
// colour: each label and field is checked against what is painted behind it.
#include "alarm_popup.h"
#include "current_item_view.h"
#include "plan_fixture.h"
#include "scheduling_side_panel.h"
#include "ticking_label.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// Puts a dark palette on the application, shows two widgets with sample items and measures how
// readable their texts are. checkTexts grabs a picture of the window, takes each text's colour
// from the control's palette and its background from the picture, and requires a minimum contrast
// between them. The luminance and contrast helpers follow the WCAG formulas, starting here with
// the sRGB channels made linear and weighted. The palette has to be set before the widgets are
// built, which initTestCase ensures by running first.
double relativeLuminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour is always the numerator, so the order of the arguments does not matter. Equal
// colours give 1, and white against black gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a control's pixels have: the background painted behind its text.
QColor paintedBackground(const QImage& window, const QRect& area) {
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[window.pixel(x, y)];
    // Glyphs cover fewer pixels than the background around them, so the highest count is the
    // background. The area must hold at least one pixel for there to be a highest count.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// White text roles make a mistake visible: a control that paints its own light background but
// leaves its text colour to the palette ends up white on light, with a ratio near 1.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    return dark;
}

// Every shown label and field with text in `window`, against the window's own picture.
void checkTexts(QWidget& window) {
    window.show();
    // A failed QVERIFY returns from this helper only, but it still marks the running test as
    // failed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    int checked = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        // The role decides which palette colour counts as the text colour. Labels use WindowText,
        // line edits use Text, and a TickingLabel is asked for its own.
        QPalette::ColorRole role = QPalette::WindowText;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            text = edit->text();
            role = QPalette::Text;
        } else if (auto* ticking = qobject_cast<TickingLabel*>(control)) {
            text = ticking->text();
            role = ticking->foregroundRole();
        } else {
            continue;
        }
        if (text.trimmed().isEmpty() || !control->isVisible())
            continue;
        // The control's corner is mapped to window coordinates, which the picture shares, and the
        // rectangle is then clipped so that no pixel outside the picture is read.
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        const QColor background = paintedBackground(picture, area & picture.rect());
        // Read from the palette rather than the picture, where antialiasing blends the text's
        // edges with the background.
        const QColor foreground = control->palette().color(role);
        const double ratio = contrast(foreground, background);
        // 4.5 is the WCAG AA minimum for normal-sized text. The failure message gives the control,
        // both colours and the ratio.
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(control->objectName(), foreground.name(), background.name())
                                .arg(ratio, 0, 'f', 2)));
        ++checked;
    }
    // Without this, a window whose texts were all blank or hidden would pass with nothing
    // compared.
    QVERIFY(checked > 0);
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    void currentItemPanelKeepsItsDarkText() {
        SchedulingSidePanel panel(nullptr);
        panel.resize(280, 500);
        // Blank texts are skipped by checkTexts, so the panel gets a name and times to show first.
        panel.currentItemView->setItemName(QStringLiteral("Work"));
        panel.currentItemView->setItemStart(ScheduleTime(9, 0, 0));
        panel.currentItemView->setItemEnd(ScheduleTime(17, 0, 0));
        panel.show();
        checkTexts(panel);
    }

    void alarmPopUpKeepsItsDarkText() {
        AlarmPopup popup(nullptr);
        const DayPlan plan = makePlan({{9, 0, 8, 0, QStringLiteral("Work"), 0x0000FF},
                                       {17, 0, 1, 0, QStringLiteral("Walk"), 0xC0DCC0}});
        // Both the current and the next item are filled in, so that the texts for each are there
        // to be measured.
        popup.setCurrentItem(plan.item(0));
        popup.setNextItem(plan.item(1));
        checkTexts(popup);
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
