#pragma once

#include <QByteArray>
#include <QtGlobal>

// A field of a block of radio memory, as the radio lays it out: the bytes
// from `offset` on, read as one number with the most significant byte first,
// hold the field in `width` bits from bit `bit` up, bit 0 being the lowest
// bit of the last of those bytes. {14, 4, 4} is the high digit of byte 14,
// {0, 4, 12} the three high digits of bytes 0 and 1, {0, 0, 32} bytes 0 to 3.
// A block layout is a table of these, read one way to encode and the other
// way to decode. Every field must lie inside the block it is applied to.
struct BitField {
    int offset;
    int bit;
    int width;
};

quint32 readBits(const QByteArray &block, BitField field);
// Stores the lowest `width` bits of value; the bits around the field keep theirs.
void writeBits(QByteArray &block, BitField field, quint32 value);
