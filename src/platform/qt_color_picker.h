// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color_picker.h"

// Offers Qt's colour dialog as a ColorPicker over a borrowed, possibly null owner that setOwner()
// can replace.
class QWidget;

class QtColorPicker final : public ColorPicker {
public:
    explicit QtColorPicker(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<quint32> pickColor(quint32 initial) override;

private:
    QWidget* owner_;
};
