// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

// The desktop's own keys for a standard command first, then the given ones it lacks (some
// desktops bind a command to nothing, or to other keys than users of this program know),
// without repeats.
QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key,
                                      const QList<QKeySequence>& alsoThese);
