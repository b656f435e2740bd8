// The stereo balance's factory presets.
#pragma once

#include "balancer_block.h"
#include "framework/preset_record.h"

extern const corvane::PresetTable<BalancerBlock> kBalancerPresets;
