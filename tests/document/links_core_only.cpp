// SPDX-License-Identifier: GPL-3.0-or-later
// Puts every part of tdmk_document into one program, so that the libraries it needs are
// those of the whole document layer.
#include "clock.h"
#include "clock_follower.h"
#include "day_document.h"
#include "day_file_commands.h"
#include "scheduling_session.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"
#include "week_context.h"

int main() {
    DayDocument document;
    WeekContext week;
    SchedulingSession session(document);
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    SystemClock clock;
    DayFileCommands commands(document, week, session, prompter, dialogs, clock);
    ClockFollower follower(document, week, clock);
    follower.followToday();
    session.begin();
    return commands.askSaveChanges() == PromptAnswer::Yes ? 0 : 1;
}
