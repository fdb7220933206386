// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Little-endian building blocks of the file images. Files are always produced as one
// byte image in memory and parsed from one, field by field, never by casting structs.

// Appends fields to a growing image.
class ByteImageWriter {
public:
    void u8(quint8 v) { bytes_.append(char(v)); }
    void u16(quint16 v);
    void u32(quint32 v);
    void i16(qint16 v) { u16(quint16(v)); }
    void i32(qint32 v) { u32(quint32(v)); }
    void fill(qsizetype n, quint8 byte) { bytes_.append(n, char(byte)); }
    void zeros(qsizetype n) { fill(n, 0); }
    void raw(QByteArrayView v) { bytes_.append(v); }
    // UTF-16LE code units followed by one zero unit.
    void text(const QString& text);

    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }
    // Overwrites a 16-bit or 32-bit field already written, at an offset of the image.
    void patchU16(qsizetype at, quint16 v);
    void patchU32(qsizetype at, quint32 v);

private:
    QByteArray bytes_;
};

// Reads fields from [begin, end) of an image; every read checks that the whole field
// lies inside, and a failed read leaves the position where it was.
class ByteImageReader {
public:
    explicit ByteImageReader(QByteArrayView data) : data_(data) {}

    qsizetype pos() const { return pos_; }
    qsizetype size() const { return data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }
    bool seek(qsizetype pos);
    bool skip(qsizetype n) { return n >= 0 && n <= remaining() && seek(pos_ + n); }

    bool u8(quint8& v);
    bool u16(quint16& v);
    bool u32(quint32& v);
    bool i16(qint16& v);
    bool bytes(qsizetype n, QByteArrayView& out);
    // A zero-terminated UTF-16LE text; fails when no zero unit lies inside the data.
    bool text(QString& out);

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

// The text of UTF-16LE units up to the first zero unit or the end of `units` (an odd last
// byte is ignored).
QString textFromUtf16Le(QByteArrayView units);
// The image begins with the 16 characters of `magic` (no terminator).
bool hasMagic(QByteArrayView image, QByteArrayView magic);
// Sum of the bytes taken as unsigned, kept to 16 bits.
quint16 byteSum16(QByteArrayView bytes);
