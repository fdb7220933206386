// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_client.h"

#include <cstddef>
#include <cstdint>

// Reads any answer a server may send to a calendar query within bounded time and memory;
// every object read has its data, and an answer that is not read says why.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<QList<CalDavClient::Object>> objects = CalDavClient::objectsOf(xml, error);
    if (!objects) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    for (const CalDavClient::Object& object : *objects)
        if (object.uid.size() > object.data.size())
            __builtin_trap();
    return 0;
}
