// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// The colour dialog behind an interface; colours are 0x00BBGGRR values.
class ColorPicker {
public:
    virtual ~ColorPicker() = default;
    virtual std::optional<quint32> pickColor(quint32 initial) = 0;
};
