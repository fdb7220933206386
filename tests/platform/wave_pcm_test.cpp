// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_pcm.h"

#include "built_in_sound_path.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray le(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

QByteArray chunk(const char* name, const QByteArray& body) {
    QByteArray out = QByteArray(name) + le(quint32(body.size()), 4) + body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray format(int encoding, int channels, int rate, int bits) {
    return le(quint32(encoding), 2) + le(quint32(channels), 2) + le(quint32(rate), 4) +
           le(quint32(rate * channels * bits / 8), 4) + le(quint32(channels * bits / 8), 2) +
           le(quint32(bits), 2);
}

QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le(quint32(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const QByteArray samples("\x01\x02\x03\x04\x05\x06\x07\x08", 8);

struct Case {
    const char* what;
    QByteArray file;
    bool read;
    int channels;
    QByteArray samples;
};

class WavePcmTest : public ::testing::TestWithParam<Case> {};

TEST_P(WavePcmTest, ReadsOnlyPlain16BitPcm) {
    const Case& c = GetParam();
    const std::optional<WavePcm> pcm = wavePcm(c.file);
    ASSERT_EQ(pcm.has_value(), c.read);
    if (!pcm)
        return;
    EXPECT_EQ(pcm->sampleRate, 44100);
    EXPECT_EQ(pcm->channels, c.channels);
    EXPECT_EQ(pcm->samples.toByteArray(), c.samples);
}

const QByteArray mono = chunk("fmt ", format(1, 1, 44100, 16));

INSTANTIATE_TEST_SUITE_P(
    Files, WavePcmTest,
    ::testing::Values(
        Case{"mono", riff(mono + chunk("data", samples)), true, 1, samples},
        // A chunk of another kind, of odd length (padded), comes before the samples.
        Case{"list chunk first", riff(mono + chunk("LIST", "abc") + chunk("data", samples)), true,
             1, samples},
        // A half frame at the end is not played.
        Case{"stereo with a torn frame",
             riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", samples.left(6))), true, 2,
             samples.left(4)},
        Case{"float samples",
             riff(chunk("fmt ", format(3, 1, 44100, 32)) + chunk("data", samples)),
             false,
             0,
             {}},
        Case{"8-bit samples",
             riff(chunk("fmt ", format(1, 1, 44100, 8)) + chunk("data", samples)),
             false,
             0,
             {}},
        Case{"six channels",
             riff(chunk("fmt ", format(1, 6, 44100, 16)) + chunk("data", samples)),
             false,
             0,
             {}},
        Case{"samples before their format", riff(chunk("data", samples) + mono), false, 0, {}},
        Case{"no samples", riff(mono + chunk("data", {})), false, 0, {}},
        Case{"cut short", riff(mono + chunk("data", samples)).chopped(3), false, 0, {}},
        Case{"not a wave file", QByteArray("ID3\x03 an mp3 file, say"), false, 0, {}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(u' ', u'_').remove(u'-');
        return name.toStdString();
    });

// Every built-in sound plays through the PulseAudio stream, none through the fallback.
TEST(WavePcm, ReadsEveryBuiltInSound) {
    for (const char* name :
         {"Chime_1", "Chime_2", "SchoolChime", "SimulatedChurchBell", "AlarmBell"}) {
        SCOPED_TRACE(name);
        QFile file(builtInSoundPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::optional<WavePcm> pcm = wavePcm(bytes);
        ASSERT_TRUE(pcm.has_value());
        EXPECT_GT(pcm->samples.size(), pcm->sampleRate);
    }
}

} // namespace
