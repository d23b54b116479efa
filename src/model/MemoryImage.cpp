/*
 * A fixed-size byte copy of the radio's memory whose block reads and writes succeed only inside
 * it.
 */
#include "MemoryImage.h"

MemoryImage::MemoryImage()
    : m_bytes(Size, char(0xFF))
{
}

bool MemoryImage::contains(int address, int length)
{
    // Written as address <= Size - length so that address + length is never computed.
    return address >= 0 && length >= 0 && address <= Size - length;
}

QByteArray MemoryImage::block(int address, int length) const
{
    return contains(address, length) ? m_bytes.mid(address, length) : QByteArray();
}

bool MemoryImage::setBlock(int address, const QByteArray &data)
{
    if (!contains(address, int(data.size())))
        return false;
    m_bytes.replace(address, data.size(), data);
    return true;
}
