/*
 * Defines the low-pass filter's five factory presets, each built from three triples; all but the
 * first also put Frequency and QFactor on pad axes 1 and 2.
 */
#include "highcut_presets.h"

namespace {

using corvane::biquad::FactoryBlock;

// Smoothing triple shared by every preset; its value 30 equals the one the processing starts with.
constexpr corvane::ParamTriple kGlide = {0.0f, 30.0f, 100.0f};

// "(Default)" differs from the constructor's block: its QFactor and Smoothing reach 100.
const corvane::PresetRecord<corvane::biquad::BiquadBlock> kRecords[] = {
    {"(Default)", FactoryBlock({20.0f, 20000.0f, 20000.0f}, {0.1f, 0.5f, 100.0f}, kGlide)},
    {"[FP] Anti-Alias 10kHz",
     FactoryBlock({9999.0f, 10000.0f, 11025.0f}, {0.1f, 5.0f, 15.0f}, kGlide, 1, 2)},
    {"[FP] Low Resonance",
     FactoryBlock({13.0f, 100.0f, 200.0f}, {20.0f, 20.0f, 40.0f}, kGlide, 1, 2)},
    {"[FP] Sizzle",
     FactoryBlock({10000.0f, 10000.0f, 20000.0f}, {0.1f, 8.0f, 10.0f}, kGlide, 1, 2)},
    {"[FP] Warmth", FactoryBlock({5000.0f, 5000.0f, 15000.0f}, {1.0f, 2.0f, 2.0f}, kGlide, 1, 2)},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

// External linkage comes from the extern declaration in the header; a const object would otherwise
// be local to this file.
const corvane::PresetTable<corvane::biquad::BiquadBlock> kHighcutPresets = kRecords;
