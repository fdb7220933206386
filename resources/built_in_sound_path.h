// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The resource path (":/sounds/<Name>.wav") of the built-in sound called name, compared
// without regard to case; empty when no built-in sound has that name.
QString builtInSoundPath(const QString& name);
