// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_sound_path.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks the sounds that ship with the program by reading their WAV files byte by byte. Each table
// row becomes one run of the parameterised test, which resolves the name to a resource path,
// compares the header fields with the row, and then measures the samples for loudness and peak.
// The header is checked first, because the sample loop relies on its layout and length. A separate
// test covers how names are looked up, including names that must give an empty path.
struct Expected {
    const char* name;
    int channels;
    double seconds;
};

// The five sounds with the formats the alarm settings promise.
const Expected builtInSounds[] = {{"Chime_1", 1, 3.50},
                                  {"Chime_2", 1, 5.58},
                                  {"SchoolChime", 1, 16.16},
                                  {"SimulatedChurchBell", 2, 25.93},
                                  {"AlarmBell", 1, 9.22}};

// Does no bounds check, so the caller must first make sure that the bytes from the offset on
// exist. WAV fields are little-endian, hence the conversion on every host.
quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

class BuiltInSoundTest : public ::testing::TestWithParam<Expected> {};

TEST_P(BuiltInSoundTest, IsSixteenBitPcmOfExactLengthAudibleAndUnclipped) {
    const Expected& e = GetParam();
    const QString path = builtInSoundPath(QString::fromLatin1(e.name));
    ASSERT_EQ(path, QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(e.name)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    ASSERT_GE(wav.size(), 44);

    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(u32(wav, 4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1); // PCM
    EXPECT_EQ(u16(wav, 22), e.channels);
    EXPECT_EQ(u32(wav, 24), 44100u);
    EXPECT_EQ(u32(wav, 28), 44100u * e.channels * 2);
    EXPECT_EQ(u16(wav, 32), e.channels * 2);
    EXPECT_EQ(u16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    // Rounded, since the product of a decimal length and the rate may land just under a whole
    // number. For 3.50 s this gives 154350 frames, so a mono file has 308700 data bytes and 308744
    // in all.
    const auto frames = static_cast<quint32>(std::lround(e.seconds * 44100));
    ASSERT_EQ(u32(wav, 40), frames * e.channels * 2);
    ASSERT_EQ(wav.size(), 44 + static_cast<qsizetype>(frames) * e.channels * 2);

    double sumSquares = 0;
    int peak = 0;
    // Channels are interleaved, so stepping by one 16-bit sample covers both sides of a stereo
    // sound. The value is widened to int, which lets std::abs take -32768.
    for (qsizetype at = 44; at < wav.size(); at += 2) {
        const int v = qFromLittleEndian<qint16>(wav.constData() + at);
        peak = std::max(peak, std::abs(v));
        sumSquares += static_cast<double>(v) * v;
    }
    const double rms = std::sqrt(sumSquares / (frames * e.channels)) / 32768.0;
    EXPECT_GT(rms, 0.05) << "too quiet for an alarm";
    EXPECT_LT(peak, 32000) << "clipped or at the edge of clipping";
    EXPECT_GT(peak, 16000);
    // Faded out: the very last frame is silent, so the sound ends without a click.
    for (int c = 0; c < e.channels; ++c)
        EXPECT_EQ(qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2 * (c + 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(AllFive, BuiltInSoundTest, ::testing::ValuesIn(builtInSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltInSoundPath, NamesCompareWithoutRegardToCase) {
    EXPECT_EQ(builtInSoundPath(QStringLiteral("schoolchime")),
              QStringLiteral(":/sounds/SchoolChime.wav"));
    EXPECT_EQ(builtInSoundPath(QStringLiteral("ALARMBELL")),
              QStringLiteral(":/sounds/AlarmBell.wav"));
    EXPECT_TRUE(builtInSoundPath(QStringLiteral("Chime_3")).isEmpty());
    EXPECT_TRUE(builtInSoundPath(QString()).isEmpty());
    // The argument is a bare sound name, so one that already carries the extension matches
    // nothing.
    EXPECT_TRUE(builtInSoundPath(QStringLiteral("Chime_1.wav")).isEmpty());
}

} // namespace
