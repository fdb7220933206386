// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the built-in alarm sounds as WAVE files into the folder given on the command line.
#include "built_in_sounds.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    for (const BuiltInSound& sound : makeBuiltInSounds()) {
        const std::string path = folder + "/" + sound.name + ".wav";
        if (!writeWaveFile(path, sound.signal)) {
            std::cerr << "sound_synth: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
