// The pitch changer's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "transposer_block.h"

extern const corvane::PresetTable<TransposerBlock> kTransposerPresets;
