// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A colour 0x00BBGGRR split into red, green and blue, with hue, luminance and saturation on
// the 0..240 scale of the desktop's colour dialogs (greys have hue 160). The graphs use it to
// pick a readable text colour on a frame's colour.
class HlsColor {
public:
    static constexpr int kHlsMax = 240;

    explicit HlsColor(quint32 color = 0) { setColor(color); }

    void setColor(quint32 color);
    quint32 color() const { return m_color; }
    quint8 red() const { return m_red; }
    quint8 green() const { return m_green; }
    quint8 blue() const { return m_blue; }
    quint16 hue() const { return m_hue; }
    quint16 luminance() const { return m_luminance; }
    quint16 saturation() const { return m_saturation; }

private:
    quint32 m_color = 0;
    quint8 m_red = 0;
    quint8 m_green = 0;
    quint8 m_blue = 0;
    quint16 m_hue = 0;
    quint16 m_luminance = 0;
    quint16 m_saturation = 0;
};
