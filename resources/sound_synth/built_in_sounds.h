// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wave_file.h"

#include <string>
#include <vector>

struct BuiltInSound {
    std::string name;
    Signal signal;
};

// The program's five alarm sounds, in the order the alarm dialog lists them.
std::vector<BuiltInSound> makeBuiltInSounds();
