// The limiter's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "limiter_block.h"

extern const corvane::PresetTable<LimiterBlock> kLimiterPresets;
