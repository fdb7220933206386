// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output as a module: Qt Multimedia (with the sound server's and the codecs'
// libraries) and the built-in sounds are loaded only when the first sound plays.
#include "sound_module.h"
#include "qt_sound_out.h"

extern "C" __attribute__((visibility("default"))) SoundOut* tidemarkCreateSoundOut() {
    return new QtSoundOut;
}
