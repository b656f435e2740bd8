// The band reject filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_rows.h"
#include "framework/preset_record.h"

// The rows' defaults give the constructor's block, the first preset.
inline constexpr corvane::ParamRowTable<3> kNotchRowTable = corvane::biquad::BiquadRowTable(
    {13.0f, 2000.0f, 20000.0f}, {0.2f, 2.0f, 100.0f}, {0.0f, 30.0f, 100.0f});
inline constexpr corvane::biquad::BiquadBlock kNotchDefaults =
    corvane::DefaultBlock<corvane::biquad::BiquadBlock>(kNotchRowTable);

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kNotchPresets;
