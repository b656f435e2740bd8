/*
 * Builds the band-pass filter's constant presets, each a name with a complete parameter block, and
 * exposes them to the filter traits through one external table.
 */
#include "isolator_presets.h"

namespace {

using corvane::biquad::FactoryBlock;

// Low bound, value, high bound, as in the triples below: a glide of 30 within 0 to 100.
constexpr corvane::ParamTriple kGlide = {0.0f, 30.0f, 100.0f};

// The first record is "(Untitled)", at 10000 Hz and Q 1 rather than the constructor's values.
const corvane::PresetRecord<corvane::biquad::BiquadBlock> kRecords[] = {
    {"(Untitled)", FactoryBlock({13.0f, 10000.0f, 20000.0f}, {0.1f, 1.0f, 100.0f}, kGlide)},
    {"[FP] Dog Catcher",
     FactoryBlock({10000.0f, 10000.0f, 20000.0f}, {75.0f, 75.0f, 100.0f}, kGlide, 1, 2)},
    {"[FP] High End Ring",
     FactoryBlock({500.0f, 2000.0f, 5000.0f}, {75.0f, 75.0f, 100.0f}, kGlide, 1, 2)},
    {"[FP] Low End Kick", FactoryBlock({13.0f, 120.0f, 120.0f}, {0.1f, 5.0f, 20.0f}, kGlide, 1, 2)},
    {"[FP] Slow Right",
     FactoryBlock({13.0f, 200.0f, 500.0f}, {75.0f, 75.0f, 100.0f}, kGlide, 1, 2)},
};
// A change to the block or the name field that alters the 128-byte record stops the build here.
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<corvane::biquad::BiquadBlock> kIsolatorPresets = kRecords;
