// The band-pass filter's factory presets, as data the processing's tests read too.
#pragma once

#include "effects/filters/biquad_common/biquad_block.h"
#include "framework/preset_record.h"

extern const corvane::PresetTable<corvane::biquad::BiquadBlock> kIsolatorPresets;
