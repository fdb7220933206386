// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message_catalogue.h"
#include "sound_out.h"

// The message an alarm shows when a sound file did not play; 0 when it played.
inline int messageForSoundResult(SoundOut::Result result) {
    switch (result) {
    case SoundOut::Result::FileMissing:
        return kMsgSoundFileMissing;
    case SoundOut::Result::NotPlayable:
        return kMsgSoundFileNotPlayable;
    case SoundOut::Result::Played:
        break;
    }
    return 0;
}
