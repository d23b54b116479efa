#pragma once

#include <QString>

class RadioConfig;
struct TransferOptions;

// The configuration the program starts with: band lists and comm mode from
// the settings file (read, never written), the words of the chosen language
// (the built-in Simplified Chinese ones when none is chosen), and the options'
// comm mode. False with `error` set when the language pack cannot be used.
bool loadStartupConfig(RadioConfig &config, const TransferOptions &options, QString &error);
