#pragma once

#include "link/Transport.h"
#include "model/WriteEncoder.h"

#include <QtGlobal>

// What a run puts on the line when the radio answers every frame at once
// and nothing has to be repeated. The protocol's fixed waits, and a
// single-head cable's echo, come on top.
struct LineCost {
    int blocks = 0;   // blocks written
    qint64 bytes = 0; // frames sent and replies received
    double seconds() const { return double(bytes) * LineBitsPerByte / LineBaud; }
};

// A write run of the plan: handshake, acknowledge, the band check, each
// block and its acknowledge, the end command.
LineCost writeRunCost(const WritePlan &plan);
