#pragma once

#include <vector>

// Where the radio keeps each part of its configuration. Addresses are bytes
// of the radio's 16-bit address space; lengths are what a read asks for and
// what a write sends (0: never read, or never written).
struct MemoryBlock {
    int address;
    int readLength;
    int writeLength;
};

namespace MemoryMap {

// The whole address space a programming run touches: 0000 up to the last alias.
constexpr int ImageSize = 0x1C40;

constexpr MemoryBlock BandLimits{0x02C0, 16, 0};     // never written
constexpr MemoryBlock Options{0x0280, 16, 16};
constexpr MemoryBlock KeysDtmf{0x0290, 16, 11};      // the write stops after 11 bytes
constexpr MemoryBlock OwnIdStun{0x0100, 16, 16};     // Private, Stun Code
constexpr MemoryBlock PttIdCodes{0x0180, 16, 16};    // BOT, EOT
constexpr MemoryBlock Password{0x02D0, 16, 6};       // written only when "mima enabl" is on
constexpr MemoryBlock PowerOnMessage{0x02E8, 8, 8};

// Call list: two codes per block, Call(2i) and Call(2i + 1).
constexpr int CallListBlockCount = 5;
constexpr MemoryBlock callList(int i) { return {0x0080 + 16 * i, 16, 16}; }

// 0000-007F is filled with FF on every write and never read.
constexpr int ClearedBlockCount = 8;
constexpr MemoryBlock cleared(int i) { return {16 * i, 0, 16}; }

// Channels n = 1..199.
constexpr MemoryBlock channelRecord(int n) { return {0x0300 + 16 * n, 16, 16}; }
constexpr MemoryBlock alias(int n) { return {0x1600 + 8 * n, 8, 8}; }

} // namespace MemoryMap

// How a failed exchange of a block counts: strict blocks fail the run at
// once; counted blocks (channel records, call list on read) get a retry budget.
enum class TransferRule { Strict, Counted };

// One block of the read procedure, in the order the radio is read.
struct ReadStep {
    int address;
    int length;
    TransferRule rule;
    bool step;        // advances the progress count once read
};

// Every block of a full read in the radio's read order: band limits,
// record and alias of channels 1..199, power-on message, options, keys and
// DTMF system, call list, PTT ID codes, password, own ID and stun code.
std::vector<ReadStep> readPlan();
