// The high-pass filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_block.h"
#include "framework/preset_record.h"

// The constructor's block, which is also the first preset.
inline constexpr corvane::biquad::BiquadBlock kRumblecutDefaults = corvane::biquad::FactoryBlock(
    {20.0f, 2000.0f, 20000.0f}, {0.1f, 4.0f, 100.0f}, {0.0f, 30.0f, 100.0f});

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kRumblecutPresets;
