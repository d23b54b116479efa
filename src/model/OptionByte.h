#pragma once

#include "CodecResult.h"

#include <QString>
#include <QStringView>

// The option flag byte of the options block: bit 6 Beep, bit 3 Save,
// bit 2 VFO/MR position, bit 1 scankind position; bits 7, 5, 4 and 0 always set.
struct OptionFlags {
    bool beep = false;
    bool save = false;
    int vfoMr = 0;    // 1 = "VFO"
    int scankind = 0; // 1 = "TO"

    bool operator==(const OptionFlags &o) const
    {
        return beep == o.beep && save == o.save && vfoMr == o.vfoMr && scankind == o.scankind;
    }
};

QString writexuan(const OptionFlags &flags);
// Two hex digits back to the flags; the constant bits are not examined.
CodecResult<OptionFlags> sendchan(QStringView digits);
