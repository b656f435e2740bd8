// The harmonic exciter's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "glisten_block.h"

extern const corvane::PresetTable<GlistenBlock> kGlistenPresets;
