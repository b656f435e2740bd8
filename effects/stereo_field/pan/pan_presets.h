// The pan's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "pan_block.h"

extern const corvane::PresetTable<PanBlock> kPanPresets;
