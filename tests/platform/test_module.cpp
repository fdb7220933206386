// SPDX-License-Identifier: GPL-3.0-or-later
// A feature module for the loader's test.
extern "C" __attribute__((visibility("default"))) int tidemarkTestModuleTwice(int value) {
    return 2 * value;
}
