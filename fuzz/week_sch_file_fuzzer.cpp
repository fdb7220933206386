/*
 * Decodes arbitrary bytes as a week and traps when an accepted week does not survive encoding and
 * a second decode.
 */
#include "week_sch_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JWeekSchConfig week;
    if (JWeekSchFile::decode(QByteArrayView(data, qsizetype(size)), week) != 0)
        return 0;
    JWeekSchConfig again;
    if (JWeekSchFile::decode(JWeekSchFile::encode(week), again) != 0 || !(again == week))
        __builtin_trap();
    return 0;
}
