// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QFrame;
class ClockView;
class CurrentItemView;

// What both side panels share: the clock and the current schedule, each in a bevel, stacked
// from the top; the panel's own section goes below them.
class SidePanel : public QWidget {
    Q_OBJECT
public:
    // When changed: resize and lay the sections out again.
    void setWidth(int width);
    void setHeight(int height);

    ClockView* clock = nullptr;
    CurrentItemView* currentItemView = nullptr;
    QFrame* clockBevel = nullptr;
    QFrame* currentItemBevel = nullptr;

protected:
    // Hidden, 280 x 500 on the parent; the subclass creates its section, then lays out.
    explicit SidePanel(QWidget* parent);

    static QFrame* addBevel(QWidget* panel, const char* name);
    void layoutSections();
    // Places the last section's bevel and content from `top` down.
    virtual void layoutLastSection(int top) = 0;
    int bevelWidth() const { return width() - 8; }
    // Puts a bevel around content of the given height at `top`; answers the next top.
    static int placeBevel(QFrame* bevel, int top, int width, int contentHeight);
};
