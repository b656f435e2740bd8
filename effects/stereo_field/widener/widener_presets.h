// The quasi-stereo widener's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "widener_block.h"

extern const corvane::PresetTable<WidenerBlock> kWidenerPresets;
