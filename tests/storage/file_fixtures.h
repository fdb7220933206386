// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Golden files of tests/data and small helpers to put bytes on disk and read them back.
namespace file_fixtures {

// Loads golden files, reads and writes scratch files, and handles little-endian numbers inside
// byte arrays, so that tests can check or damage an image at a chosen offset.
inline QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TIDEMARK_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline quint16 u16At(const QByteArray& b, qsizetype at) {
    // The quint8 casts stop bytes from 0x80 up from sign-extending into the other half. 0x52 0x00
    // gives 82.
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

inline quint32 u32At(const QByteArray& b, qsizetype at) {
    return quint32(u16At(b, at)) | quint32(u16At(b, at + 2)) << 16;
}

inline void putU16(QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

inline void putU32(QByteArray& b, qsizetype at, quint32 v) {
    putU16(b, at, quint16(v & 0xFFFF));
    putU16(b, at + 2, quint16(v >> 16));
}

// A scratch folder per test.
class TempFolderTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    // Removed with its content when the test object is destroyed.
    QTemporaryDir dir;
};

} // namespace file_fixtures
