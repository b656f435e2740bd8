// The vibrato's five factory presets, "(Default)" first. Their values stand as the records
// give them, also where one lies outside its own bounds or the page's ranges.
#pragma once

#include "framework/preset_record.h"
#include "vibrato_block.h"

extern const corvane::PresetTable<VibratoBlock> kVibratoPresets;
