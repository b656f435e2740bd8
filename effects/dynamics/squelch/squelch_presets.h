// The noise gate's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "squelch_block.h"

extern const corvane::PresetTable<SquelchBlock> kSquelchPresets;
