// The broadener's factory presets.
#pragma once

#include "broadener_block.h"
#include "framework/preset_record.h"

extern const corvane::PresetTable<BroadenerBlock> kBroadenerPresets;
