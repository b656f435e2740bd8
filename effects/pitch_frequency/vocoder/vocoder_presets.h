// The vocoder's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "vocoder_block.h"

extern const corvane::PresetTable<VocoderBlock> kVocoderPresets;
