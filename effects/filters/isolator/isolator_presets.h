// The band-pass filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_rows.h"
#include "framework/preset_record.h"

// The rows' defaults give the constructor's block, the first preset.
inline constexpr corvane::ParamRowTable<3> kIsolatorRowTable = corvane::biquad::BiquadRowTable(
    {13.0f, 4000.0f, 20000.0f}, {0.1f, 20.0f, 100.0f}, {0.0f, 30.0f, 100.0f});
inline constexpr corvane::biquad::BiquadBlock kIsolatorDefaults =
    corvane::DefaultBlock<corvane::biquad::BiquadBlock>(kIsolatorRowTable);

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kIsolatorPresets;
