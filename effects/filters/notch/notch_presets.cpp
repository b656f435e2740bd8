#include "notch_presets.h"

namespace {

using corvane::biquad::FactoryBlock;

constexpr corvane::ParamTriple kGlide = {0.0f, 30.0f, 100.0f};

// "(Default)" centres the band at 0 Hz, below its own low bound, where the band reject passes the
// signal unchanged. It also updates the glide every frame.
const corvane::PresetRecord<corvane::biquad::BiquadBlock> kRecords[] = {
    {"(Default)",
     FactoryBlock({13.0f, 0.0f, 20000.0f}, {0.1f, 0.5f, 100.0f}, {0.0f, 0.0f, 100.0f})},
    {"[FP] 120Hz Razor",
     FactoryBlock({100.0f, 120.0f, 140.0f}, {10.0f, 10.0f, 100.0f}, kGlide, 1, 2)},
    {"[FP] 180Hz Cut", FactoryBlock({100.0f, 180.0f, 220.0f}, {1.0f, 2.0f, 100.0f}, kGlide, 1, 2)},
    {"[FP] 240Hz Mild", FactoryBlock({120.0f, 240.0f, 480.0f}, {1.0f, 1.0f, 10.0f}, kGlide, 1, 2)},
    {"[FP] 60Hz Cut", FactoryBlock({50.0f, 60.0f, 70.0f}, {1.0f, 2.0f, 100.0f}, kGlide, 1, 2)},
    {"[FP] 50Hz Cut", FactoryBlock({40.0f, 50.0f, 60.0f}, {1.0f, 2.0f, 100.0f}, kGlide, 1, 2)},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<corvane::biquad::BiquadBlock> kNotchPresets = kRecords;
