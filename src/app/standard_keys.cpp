// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_keys.h"

// Checks each extra against the growing list, so a key repeated among the extras is also added
// only once.
QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key,
                                      const QList<QKeySequence>& alsoThese) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence& extra : alsoThese) {
        if (!keys.contains(extra))
            keys.append(extra);
    }
    return keys;
}
