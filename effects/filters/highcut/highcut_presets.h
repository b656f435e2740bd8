// The low-pass filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_rows.h"
#include "framework/preset_record.h"

// The rows' defaults give the constructor's block, the first preset.
inline constexpr corvane::ParamRowTable<3> kHighcutRowTable = corvane::biquad::BiquadRowTable(
    {20.0f, 20000.0f, 20000.0f}, {0.1f, 0.5f, 50.0f}, {0.0f, 30.0f, 50.0f});
inline constexpr corvane::biquad::BiquadBlock kHighcutDefaults =
    corvane::DefaultBlock<corvane::biquad::BiquadBlock>(kHighcutRowTable);

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kHighcutPresets;
