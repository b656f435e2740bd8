// The tube/tape saturation's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "valvewarm_block.h"

extern const corvane::PresetTable<ValvewarmBlock> kValvewarmPresets;
