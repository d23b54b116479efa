/*
 * Each field is handled by loading the bytes it spans as one big-endian number and masking it; a
 * write stores all of those bytes back.
 */
#include "BitField.h"

namespace {

// Counts the bytes the field touches: {14, 4, 4} gives (4+4+7)/8 = 1, and {0, 4, 12} gives
// (4+12+7)/8 = 2.
int byteCount(BitField f) { return (f.bit + f.width + 7) / 8; }

quint64 fieldMask(BitField f) { return ((quint64(1) << f.width) - 1) << f.bit; }

quint64 readNumber(const QByteArray &block, BitField f)
{
    Q_ASSERT(f.offset >= 0 && f.offset + byteCount(f) <= block.size());
    quint64 number = 0;
    for (int i = 0; i < byteCount(f); ++i)
        number = number << 8 | uchar(block.at(f.offset + i));
    return number;
}

} // namespace

quint32 readBits(const QByteArray &block, BitField field)
{
    return quint32((readNumber(block, field) & fieldMask(field)) >> field.bit);
}

void writeBits(QByteArray &block, BitField field, quint32 value)
{
    // Clears only the field's bits, so the neighbouring bits of the shared bytes survive the
    // store.
    quint64 number = readNumber(block, field) & ~fieldMask(field);
    number |= (quint64(value) << field.bit) & fieldMask(field);
    // Stores from the last byte backwards, lowest byte first, which is the inverse of the
    // big-endian load.
    for (int i = byteCount(field) - 1; i >= 0; --i) {
        block[field.offset + i] = char(number & 0xFF);
        number >>= 8;
    }
}
