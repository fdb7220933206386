// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color_picker.h"

#include <QList>

// Answers colour requests from a queue in order and records the initial colour offered; an empty
// queue answers nullopt, as a queued nullopt does.
class ScriptedColorPicker final : public ColorPicker {
public:
    void queueColor(std::optional<quint32> color) { colors_.append(color); }
    std::optional<quint32> pickColor(quint32 initial) override {
        offered.append(initial);
        return colors_.isEmpty() ? std::nullopt : colors_.takeFirst();
    }
    QList<quint32> offered;

private:
    QList<std::optional<quint32>> colors_;
};
