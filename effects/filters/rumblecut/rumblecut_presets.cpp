/*
 * Builds the high-pass filter's named parameter blocks and exposes them to the filter traits as
 * one external table.
 */
#include "rumblecut_presets.h"

namespace {

using corvane::biquad::FactoryBlock;

constexpr corvane::ParamTriple kGlide = {0.0f, 30.0f, 100.0f};

// The first record reuses the row defaults, so "(Default)" and a new filter agree at 2000 Hz, Q 4
// and glide 30.
const corvane::PresetRecord<corvane::biquad::BiquadBlock> kRecords[] = {
    {"(Default)", kRumblecutDefaults},
    {"[FP] Distant Telephone Voice",
     FactoryBlock({2000.0f, 2000.0f, 4000.0f}, {4.0f, 4.0f, 8.0f}, kGlide, 1, 2)},
    {"[FP] Low End Punch",
     FactoryBlock({20.0f, 100.0f, 200.0f}, {0.1f, 10.0f, 20.0f}, kGlide, 1, 2)},
    {"[FP] Mega Bass", FactoryBlock({20.0f, 120.0f, 120.0f}, {0.1f, 4.0f, 18.0f}, kGlide, 1, 2)},
    {"[FP] Teeny Speakers",
     FactoryBlock({2000.0f, 3000.0f, 6000.0f}, {0.1f, 2.0f, 4.0f}, kGlide, 1, 2)},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

// The header's extern declaration gives this const external linkage; without it the name would be
// local to this file.
const corvane::PresetTable<corvane::biquad::BiquadBlock> kRumblecutPresets = kRecords;
