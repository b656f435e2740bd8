// The frequency shifter's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "freqslide_block.h"

extern const corvane::PresetTable<FreqslideBlock> kFreqslidePresets;
