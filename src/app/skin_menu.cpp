// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_menu.h"

#include "skin_geometry.h"

#include <QAction>
#include <QActionGroup>

namespace {

// Its caption comes from the window's texts, found by the object name.
QAction* addNamedAction(QMenu* menu, const char* name) {
    // The caption stays empty here, so an action's object name must match the one its text is
    // looked up by.
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

SkinMenu::SkinMenu(const WindowCommands& commands, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("skinContextMenu"));
    m_stayOnTop = addNamedAction(this, "skinStayOnTopAction");
    m_stayOnTop->setCheckable(true);
    addSeparator();

    QMenu* sizeMenu = addMenu(QString());
    sizeMenu->setObjectName(QStringLiteral("skinSizeMenu"));
    // The array index is the size value, not the place in the menu: Original Size comes last in
    // the menu but sits at index 0. The loops below and showSize rely on this.
    m_sizes[SkinSizeL] = addNamedAction(sizeMenu, "skinSizeLAction");
    m_sizes[SkinSizeM1] = addNamedAction(sizeMenu, "skinSizeM1Action");
    m_sizes[SkinSizeM2] = addNamedAction(sizeMenu, "skinSizeM2Action");
    m_sizes[SkinSizeS] = addNamedAction(sizeMenu, "skinSizeSAction");
    sizeMenu->addSeparator();
    m_sizes[SkinSizeOrg] = addNamedAction(sizeMenu, "skinSizeOriginalAction");

    QMenu* transparencyMenu = addMenu(QString());
    transparencyMenu->setObjectName(QStringLiteral("skinTransparencyMenu"));
    m_transparencyMenu = transparencyMenu;
    for (int level = 1; level <= 6; ++level) {
        // The sixth pass gives 6 % 6 = 0, so the opaque level lands below the separator as
        // skinTransparency0Action, still stored at index 0.
        const int shown = level % 6; // 1 .. 5, then 0 after a separator
        if (shown == 0)
            transparencyMenu->addSeparator();
        const QByteArray name = "skinTransparency" + QByteArray::number(shown) + "Action";
        m_transparencies[shown] = addNamedAction(transparencyMenu, name.constData());
    }

    // These are the main window's own QAction objects, not copies, so their caption, enabled state
    // and check mark are the same in both places.
    addAction(commands.oneHourScale);
    addSeparator();
    addAction(commands.stopSound);
    addAction(commands.alarmSettings);
    addSeparator();
    QAction* leave = addNamedAction(this, "leaveSkinAction");
    addSeparator();
    // A separate action, so that it can have its own caption; choosing it triggers the main
    // window's quit action.
    QAction* exitItem = addNamedAction(this, "skinQuitAction");

    // One size and one transparency at a time: each set shows as radio items.
    auto* sizeGroup = new QActionGroup(this);
    auto* transparencyGroup = new QActionGroup(this);
    for (int size = 0; size < 5; ++size) {
        m_sizes[size]->setCheckable(true);
        sizeGroup->addAction(m_sizes[size]);
        // triggered comes from a user's choice and not from setChecked, so showSize can set the
        // marks without sending sizeRequested back to its caller. The same holds for the
        // transparency and stay-on-top marks.
        connect(m_sizes[size], &QAction::triggered, this,
                [this, size] { emit sizeRequested(size); });
    }
    for (int level = 0; level < 6; ++level) {
        m_transparencies[level]->setCheckable(true);
        transparencyGroup->addAction(m_transparencies[level]);
        connect(m_transparencies[level], &QAction::triggered, this,
                [this, level] { emit transparencyRequested(level); });
    }
    // Qt has already flipped the check mark when this is sent. The signal carries no state, so the
    // receiver decides the new one and confirms it through showStayOnTop.
    connect(m_stayOnTop, &QAction::triggered, this, &SkinMenu::stayOnTopToggleRequested);
    connect(leave, &QAction::triggered, this, &SkinMenu::leaveRequested);
    connect(exitItem, &QAction::triggered, commands.quit, &QAction::trigger);
}

void SkinMenu::showSize(int size) {
    // A size such as 7 falls back to index 0, so one item is checked whatever the argument.
    const int checked = size >= SkinSizeL && size <= SkinSizeS ? size : SkinSizeOrg;
    for (int i = 0; i < 5; ++i)
        m_sizes[i]->setChecked(i == checked);
}

void SkinMenu::showTransparency(int level) {
    // Unlike showSize there is no fallback: a level outside 0 to 5 leaves every item unchecked.
    for (int i = 0; i < 6; ++i)
        m_transparencies[i]->setChecked(i == level);
}

void SkinMenu::offerTransparency(Translucency translucency) {
    QString missing;
    if (translucency == Translucency::NoCompositingManager)
        missing = tr("Transparency needs a compositing manager, and none is running.");
    else if (translucency == Translucency::NotOnWayland)
        missing = tr("On this Wayland desktop a window cannot be translucent.");
    // Level 0, opaque, is always there.
    for (int level = 1; level < 6; ++level)
        m_transparencies[level]->setEnabled(missing.isEmpty());
    // The reason heads the sub-menu, greyed out too: first needed, it is put there.
    if (m_transparencyReason == nullptr && !missing.isEmpty()) {
        // Created at most once and then reused, however often the sub-menu is refreshed. The menu
        // is its parent and deletes it.
        m_transparencyReason = new QAction(this);
        m_transparencyReason->setObjectName(QStringLiteral("skinTransparencyMissingAction"));
        m_transparencyReason->setEnabled(false);
        // Level 1 is the first item of the sub-menu, so inserting before it puts the reason at the
        // top.
        m_transparencyMenu->insertAction(m_transparencies[1], m_transparencyReason);
    }
    // When translucency becomes possible again, missing is empty and the existing item is hidden.
    // When it is lost again, the item returns with the reason that now applies.
    if (m_transparencyReason != nullptr) {
        m_transparencyReason->setText(missing);
        m_transparencyReason->setVisible(!missing.isEmpty());
    }
}

void SkinMenu::showStayOnTop(bool on) {
    m_stayOnTop->setChecked(on);
}
