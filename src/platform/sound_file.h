// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_out.h"

#include <QFileInfo>
#include <QString>

// What can be told of a sound file before it is loaded: FileMissing, NotPlayable (a folder,
// or not readable) or Played (worth loading).
inline SoundOut::Result soundFileReadiness(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return SoundOut::Result::FileMissing;
    if (!file.isFile() || !file.isReadable())
        return SoundOut::Result::NotPlayable;
    return SoundOut::Result::Played;
}
