// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_states.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds hand-made contexts to commandStates and checks the enabled and checked flags it gives for
// each command name. The first two tests walk a table and build a fresh context per row, so
// nothing carries over from one row to the next; the third changes a single context and asks
// again. All of them read results through this lookup, which returns a reference into the caller's
// list, so that list has to outlive the use of the result.
const CommandState& stateOf(const QList<CommandState>& states, const char* name) {
    for (const CommandState& state : states)
        if (std::strcmp(state.name, name) == 0)
            return state;
    // ADD_FAILURE marks the test failed but does not leave the function, so something must still
    // be returned. The static placeholder keeps the reference valid after the return, and the
    // caller's remaining checks can run.
    ADD_FAILURE() << "no state for " << name;
    static const CommandState none{""};
    return none;
}

TEST(CommandStates, SchedulingOffersTheEditCommandsAndUndoOnlyWithSomethingToTakeBack) {
    struct Case {
        bool scheduling, canUndo, canRedo;
        bool editEnabled, undoEnabled, redoEnabled;
    };
    // Editing follows the scheduling flag alone, while undo and redo each need scheduling and
    // their own flag. In the last row scheduling and canRedo are set, so editing and redo are
    // expected on and undo off.
    const Case cases[] = {
        {false, false, false, false, false, false},
        // A log left over from the mode offers nothing outside it.
        {false, true, true, false, false, false},
        {true, false, false, true, false, false},
        {true, true, false, true, true, false},
        {true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        CommandContext context;
        context.scheduling = c.scheduling;
        context.canUndo = c.canUndo;
        context.canRedo = c.canRedo;
        const QList<CommandState> states = commandStates(context);
        EXPECT_EQ(stateOf(states, "schedulingAction").checked, c.scheduling);
        for (const char* name : {"addItemAction", "insertItemAction", "deleteItemAction",
                                 "pasteAction", "cutAction", "clearCellAction", "addItemButton",
                                 "insertItemButton", "deleteItemButton", "cancelEditingButton"})
            EXPECT_EQ(stateOf(states, name).enabled, c.editEnabled) << name;
        EXPECT_EQ(stateOf(states, "undoAction").enabled, c.undoEnabled);
        EXPECT_EQ(stateOf(states, "redoAction").enabled, c.redoEnabled);
    }
}

TEST(CommandStates, TheViewShownIsCheckedAndSkinModeIsOfferedInTheGraphsOnly) {
    struct Case {
        ViewType view;
        const char* checked;
        bool skin;
    };
    // The week count has no action among the four names checked below, so its null means that none
    // of them may be checked.
    const Case cases[] = {
        {ViewType::List, "listViewAction", false},
        {ViewType::Pie, "pieViewAction", true},
        {ViewType::Timeline, "timelineViewAction", true},
        {ViewType::DayCount, "dayCountViewAction", false},
        {ViewType::WeekCount, nullptr, false},
    };
    for (const Case& c : cases) {
        CommandContext context;
        context.view = c.view;
        const QList<CommandState> states = commandStates(context);
        // Every name is checked in every row, not just the matching one: for the pie,
        // pieViewAction must be checked and the other three not. The null test comes before
        // strcmp, which must not be given a null pointer.
        for (const char* name :
             {"listViewAction", "pieViewAction", "timelineViewAction", "dayCountViewAction"})
            EXPECT_EQ(stateOf(states, name).checked,
                      c.checked != nullptr && std::strcmp(name, c.checked) == 0)
                << name;
        EXPECT_EQ(stateOf(states, "skinModeAction").enabled, c.skin);
    }
}

TEST(CommandStates, TheWeekBarAndTheOptionsFollowTheirValues) {
    CommandContext context;
    // A context left at its defaults does not offer the week bar. The temporary list lives until
    // the end of the full expression, long enough for the flag to be read through the reference.
    EXPECT_FALSE(stateOf(commandStates(context), "weeklyDisplayAction").enabled);
    context.weekBarOffered = true;
    context.weeklyMode = true;
    context.options.clock24H = true;
    context.options.clockSeconds = true;
    context.options.timeMarkOn = false;
    const QList<CommandState> states = commandStates(context);
    EXPECT_TRUE(stateOf(states, "weeklyDisplayAction").enabled);
    EXPECT_TRUE(stateOf(states, "weeklyDisplayAction").checked);
    // Only clock24H was set, yet both clock actions are checked: the 12-hour one has to come out
    // as its opposite.
    EXPECT_FALSE(stateOf(states, "clock12HourAction").checked);
    EXPECT_TRUE(stateOf(states, "clock24HourAction").checked);
    EXPECT_TRUE(stateOf(states, "clockSecondsAction").checked);
    EXPECT_FALSE(stateOf(states, "timeMarkAction").checked);
}

} // namespace
