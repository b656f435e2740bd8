// The compressor's factory presets.
#pragma once

#include "compressor_block.h"
#include "framework/preset_record.h"

extern const corvane::PresetTable<CompressorBlock> kCompressorPresets;
