// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view_options.h"
#include "view_type.h"

#include <QList>

// What the commands' states are computed from: the day's mode, the view and the options.
struct CommandContext {
    bool scheduling = false;
    bool canUndo = false;
    bool canRedo = false;
    ViewType view = ViewType::List;
    // The week bar is offered once a week has been shown.
    bool weekBarOffered = false;
    bool weeklyMode = false;
    ViewOptions options;
};

// One command's state; `checked` only for checkable commands.
struct CommandState {
    const char* name;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
};

// Every command whose state follows the context, by the object name of its action or button.
QList<CommandState> commandStates(const CommandContext& context);
