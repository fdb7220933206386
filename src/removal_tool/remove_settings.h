// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Deletes Tidemark's environment file, its settings folder and, when nothing else lives
// there, the maker's folder above it.

namespace removal {

// Result codes of removeSettings.
enum RemoveResult : int {
    RemoveDone = 0,            // the deciding folder removal succeeded
    MakerFolderMissing = 1,    // nothing to delete
    SettingsFolderMissing = 2, // nothing to delete
    RemoveFailed = 4,          // the deciding folder removal failed
};

// Works in the configuration folder of the location rule shared with Tidemark.
int removeSettings();

} // namespace removal
