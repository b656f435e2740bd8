// The high-pass filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_rows.h"
#include "framework/preset_record.h"

// The rows' defaults give the constructor's block, the first preset.
inline constexpr corvane::ParamRowTable<3> kRumblecutRowTable = corvane::biquad::BiquadRowTable(
    {20.0f, 2000.0f, 20000.0f}, {0.1f, 4.0f, 100.0f}, {0.0f, 30.0f, 100.0f});
inline constexpr corvane::biquad::BiquadBlock kRumblecutDefaults =
    corvane::DefaultBlock<corvane::biquad::BiquadBlock>(kRumblecutRowTable);

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kRumblecutPresets;
