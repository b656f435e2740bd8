// The ring modulator's factory presets.
#pragma once

#include "framework/preset_record.h"
#include "sidebands_block.h"

extern const corvane::PresetTable<SidebandsBlock> kSidebandsPresets;
