// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_panel.h"

#include "clock_view.h"
#include "current_item_view.h"
#include "fixed_colors.h"

#include <QFrame>

namespace {
// Stacks the clock, the current schedule and a section of the subclass from the top down, each
// with a sunken bevel behind it. placeBevel passes the next free top from one section to the next,
// so a taller section pushes the later ones down. The constructor only creates the shared parts,
// because the layout calls into the subclass, whose widgets must exist first.
constexpr int sectionLeft = 4;
constexpr int sectionGap = 5;
const QColor currentScheduleColor(192, 220, 192);
} // namespace

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) {
    hide();
    resize(280, 500);
    clockBevel = addBevel(this, "clockBevel");
    currentItemBevel = addBevel(this, "currentItemBevel");
    clock = new ClockView(this);
    currentItemView = new CurrentItemView(this);
    setFixedColors(currentItemView, currentScheduleColor);
    currentItemView->setAutoFillBackground(true);
}

QFrame* SidePanel::addBevel(QWidget* panel, const char* name) {
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);
    // Puts the bevel behind its siblings, so it does not cover the content it surrounds.
    bevel->lower();
    return bevel;
}

int SidePanel::placeBevel(QFrame* bevel, int top, int width, int contentHeight) {
    bevel->setGeometry(sectionLeft, top, width, contentHeight + 8);
    // QRect::bottom() is the last row inside, hence the + 1. Content 100 px high at top 4 gives a
    // bevel of 108 ending at row 111, so the next top is 117.
    return bevel->geometry().bottom() + 1 + sectionGap;
}

void SidePanel::setWidth(int width) {
    if (width == this->width())
        return;
    resize(width, height());
    layoutSections();
}

void SidePanel::setHeight(int height) {
    if (height == this->height())
        return;
    resize(width(), height);
    layoutSections();
}

void SidePanel::layoutSections() {
    int top = sectionLeft;
    clock->move((bevelWidth() - clock->width()) / 2, top + 4);
    top = placeBevel(clockBevel, top, bevelWidth(), clock->height());

    currentItemView->setWidth(width() - 16);
    currentItemView->move(sectionLeft + 4, top + 4);
    // The view's height is read only after its new width has been set.
    top = placeBevel(currentItemBevel, top, bevelWidth(), currentItemView->height());

    layoutLastSection(top);
}
