// The mid/side matrix's one factory preset.
#pragma once

#include "framework/preset_record.h"
#include "sumdiff_block.h"

extern const corvane::PresetTable<SumDiffBlock> kSumDiffPresets;
