// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_image.h"

#include <QtEndian>

// Turns numbers and texts into little-endian bytes and back, whatever the machine's own byte
// order. The writer appends at the end and can patch earlier fields, such as a length known only
// later. The reader moves pos_ forward after a successful read, so a caller can chain reads and
// stop at the first false.
void ByteImageWriter::u16(quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    bytes_.append(b, 2);
}

void ByteImageWriter::u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes_.append(b, 4);
}

// "A" becomes 41 00 00 00. A zero unit inside `text` would end it early when read back.
void ByteImageWriter::text(const QString& text) {
    for (const QChar c : text)
        u16(c.unicode());
    u16(0);
}

// The offset is not checked: both bytes must already be in the image.
void ByteImageWriter::patchU16(qsizetype at, quint16 v) {
    qToLittleEndian(v, bytes_.data() + at);
}

void ByteImageWriter::patchU32(qsizetype at, quint32 v) {
    qToLittleEndian(v, bytes_.data() + at);
}

// The end itself is a valid position, with nothing remaining.
bool ByteImageReader::seek(qsizetype pos) {
    if (pos < 0 || pos > data_.size())
        return false;
    pos_ = pos;
    return true;
}

bool ByteImageReader::u8(quint8& v) {
    if (remaining() < 1)
        return false;
    v = quint8(data_[pos_]);
    ++pos_;
    return true;
}

bool ByteImageReader::u16(quint16& v) {
    if (remaining() < 2)
        return false;
    v = qFromLittleEndian<quint16>(data_.data() + pos_);
    pos_ += 2;
    return true;
}

bool ByteImageReader::u32(quint32& v) {
    if (remaining() < 4)
        return false;
    v = qFromLittleEndian<quint32>(data_.data() + pos_);
    pos_ += 4;
    return true;
}

bool ByteImageReader::i16(qint16& v) {
    quint16 u = 0;
    if (!u16(u))
        return false;
    // The same 16 bits read as signed: FF FF is 65535, then -1.
    v = qint16(u);
    return true;
}

bool ByteImageReader::bytes(qsizetype n, QByteArrayView& out) {
    if (n < 0 || n > remaining())
        return false;
    // A view, not a copy: it is valid only as long as the image.
    out = data_.sliced(pos_, n);
    pos_ += n;
    return true;
}

bool ByteImageReader::text(QString& out) {
    // Steps by whole units, so in 41 00 00 42 the two middle zeros are no terminator.
    for (qsizetype p = pos_; p + 1 < data_.size(); p += 2) {
        if (data_[p] == 0 && data_[p + 1] == 0) {
            out = textFromUtf16Le(data_.sliced(pos_, p - pos_));
            pos_ = p + 2;
            return true;
        }
    }
    return false;
}

QString textFromUtf16Le(QByteArrayView units) {
    QString text;
    text.reserve(units.size() / 2);
    for (qsizetype p = 0; p + 1 < units.size(); p += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(units.data() + p);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

bool hasMagic(QByteArrayView image, QByteArrayView magic) {
    return image.size() >= magic.size() && image.first(magic.size()) == magic;
}

quint16 byteSum16(QByteArrayView bytes) {
    quint16 sum = 0;
    // Bytes count as 0 to 255, and the sum wraps: 65535 + 1 gives 0.
    for (const char b : bytes)
        sum = quint16(sum + quint8(b));
    return sum;
}
