#pragma once

// The programming cable, as chosen in the options menu and kept in the
// settings file: a single-head cable hears its own transmission, so every
// frame the program sends comes back before the radio's reply.
constexpr int CommModeSingleHead = 12;
constexpr int CommModeDualHead = 13; // the start-up choice
