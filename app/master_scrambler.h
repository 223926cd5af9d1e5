#pragma once
// The master data file's line scrambler as this installation sets it up:
// the key text and addend from the settings, or their built-in values.
#include "persistence/scrambler.h"

class CSettingsStore;

CLineScrambler MasterScrambler(const CSettingsStore& settings);
