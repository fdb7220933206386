// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SoundOut;

// The sound output module (the file "tidemark_sound.so") and its entry: a new output,
// owned by the caller.
inline constexpr char soundModuleName[] = "tidemark_sound";
inline constexpr char soundModuleEntry[] = "tidemarkCreateSoundOut";
using CreateSoundOut = SoundOut*();
extern "C" CreateSoundOut tidemarkCreateSoundOut;
