// The reducer's factory presets.
#pragma once

#include "crusher_block.h"
#include "framework/preset_record.h"

extern const corvane::PresetTable<CrusherBlock> kCrusherPresets;
