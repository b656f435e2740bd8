// The bass maximizer's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "lowboost_block.h"

extern const corvane::PresetTable<LowboostBlock> kLowboostPresets;
