// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the print module: the program's only way in.

#include "printer_session.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) PrintSession*
tidemarkCreatePrintSession(const PrintSessionContext& context) {
    return new PrinterSession(context);
}

// The program calls the entry through this type.
static_assert(std::is_same_v<decltype(tidemarkCreatePrintSession), CreatePrintSession>);
