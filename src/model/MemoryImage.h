#pragma once

#include "MemoryMap.h"

#include <QByteArray>

// The radio's memory 0000..1C3F as bytes: what a read collects block by block
// and what the virtual radio holds. A fresh image is all FF, as an unprogrammed radio.
class MemoryImage {
public:
    static constexpr int Size = MemoryMap::ImageSize;

    MemoryImage();

    const QByteArray &bytes() const { return m_bytes; }

    // True when [address, address + length) lies inside the image.
    static bool contains(int address, int length);

    // The bytes of a block; empty when the block does not lie inside the image.
    QByteArray block(int address, int length) const;
    // Stores data at address; false (image unchanged) when it does not fit.
    bool setBlock(int address, const QByteArray &data);

    bool operator==(const MemoryImage &o) const { return m_bytes == o.m_bytes; }
    bool operator!=(const MemoryImage &o) const { return !(*this == o); }

private:
    QByteArray m_bytes;
};
