// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_states.h"

namespace {

// Computes the commands' states from the context alone, touching no widget, so the same context
// gives the same list. Two helpers fill the entries, one for plain commands and one for those with
// a check mark. The names must match those in the registry, whose apply() skips unknown ones.
CommandState enabledIf(const char* name, bool enabled) {
    return {name, enabled, false, false};
}

// The arguments come as checked, then enabled, while CommandState holds enabled first, so the
// order changes here.
CommandState checkedIf(const char* name, bool checked, bool enabled = true) {
    return {name, enabled, checked, true};
}

} // namespace

// Both clock actions read the same flag, so exactly one of them is checked.
QList<CommandState> commandStates(const CommandContext& context) {
    // Undo and redo need the mode and something to step to: scheduling with canUndo false enables
    // adding items but not undo.
    const bool editing = context.scheduling;
    // The counts are not graphs, so a day count disables skin mode.
    const bool graph = context.view == ViewType::Pie || context.view == ViewType::Timeline;
    return {
        // Scheduling mode: the check mark follows the mode, never the click.
        checkedIf("schedulingAction", editing),
        enabledIf("undoAction", editing && context.canUndo),
        enabledIf("redoAction", editing && context.canRedo),
        enabledIf("addItemAction", editing),
        enabledIf("insertItemAction", editing),
        enabledIf("deleteItemAction", editing),
        enabledIf("pasteAction", editing),
        enabledIf("cutAction", editing),
        enabledIf("clearCellAction", editing),
        enabledIf("addItemButton", editing),
        enabledIf("insertItemButton", editing),
        enabledIf("deleteItemButton", editing),
        enabledIf("cancelEditingButton", editing),
        // The views: the week count carries no check mark, and the click leaves none.
        checkedIf("listViewAction", context.view == ViewType::List),
        checkedIf("pieViewAction", context.view == ViewType::Pie),
        checkedIf("timelineViewAction", context.view == ViewType::Timeline),
        checkedIf("dayCountViewAction", context.view == ViewType::DayCount),
        // Skin mode is offered in the graph views only.
        enabledIf("skinModeAction", graph),
        checkedIf("weeklyDisplayAction", context.weeklyMode, context.weekBarOffered),
        // The options.
        checkedIf("clock12HourAction", !context.options.clock24H),
        checkedIf("clock24HourAction", context.options.clock24H),
        checkedIf("clockSecondsAction", context.options.clockSeconds),
        checkedIf("oneHourScaleAction", context.options.oneHourScale),
        checkedIf("timeMarkAction", context.options.timeMarkOn),
        checkedIf("startWithLastViewAction", context.options.startWithLastView),
    };
}
