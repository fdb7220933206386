/*
 * Stacks bevelled sections from top to bottom: clock, current schedule, then one that the subclass
 * supplies. layoutSections carries the next free top from placeBevel to placeBevel and hands the
 * last one to layoutLastSection. The constructor does no layout, because the subclass's controls
 * do not exist yet; the subclass calls layoutSections once it has made them.
 */
#include "j_t_side_panel.h"

#include "tj_clock.h"
#include "tj_cur_sch_view.h"

#include <QFrame>

namespace {
constexpr int sectionLeft = 4;
constexpr int sectionGap = 5;
const QColor currentScheduleColor(192, 220, 192);
} // namespace

JTSidePanel::JTSidePanel(QWidget* parent) : QWidget(parent) {
    hide();
    resize(280, 500);
    clockBevel = addBevel(this, "clockBevel");
    curSchBevel = addBevel(this, "curSchBevel");
    clock = new TJClock(this);
    curSchView = new TJCurSchView(this);
    QPalette palette = curSchView->palette();
    palette.setColor(QPalette::Window, currentScheduleColor);
    palette.setColor(QPalette::Base, currentScheduleColor);
    curSchView->setPalette(palette);
    curSchView->setAutoFillBackground(true);
}

QFrame* JTSidePanel::addBevel(QWidget* panel, const char* name) {
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);
    // Puts the frame behind its sibling widgets, so that it does not cover the content placed over
    // it.
    bevel->lower();
    return bevel;
}

// Leaves 8 px for the margin around the content and returns the top of the next section. QRect's
// bottom() is the last row inside, hence the + 1: top 4 with content 60 ends at 71 and returns 77.
int JTSidePanel::placeBevel(QFrame* bevel, int top, int width, int contentHeight) {
    bevel->setGeometry(sectionLeft, top, width, contentHeight + 8);
    return bevel->geometry().bottom() + 1 + sectionGap;
}

void JTSidePanel::setWidth(int width) {
    if (width == this->width())
        return;
    resize(width, height());
    layoutSections();
}

void JTSidePanel::setHeight(int height) {
    if (height == this->height())
        return;
    resize(width(), height);
    layoutSections();
}

void JTSidePanel::layoutSections() {
    int top = sectionLeft;
    clock->move((bevelWidth() - clock->width()) / 2, top + 4);
    top = placeBevel(clockBevel, top, bevelWidth(), clock->height());

    curSchView->setWidth(width() - 16);
    curSchView->move(sectionLeft + 4, top + 4);
    top = placeBevel(curSchBevel, top, bevelWidth(), curSchView->height());

    layoutLastSection(top);
}
