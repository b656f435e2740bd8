/*
 * Holds the pan's factory presets, which differ in their pan triple and share the volume and spare
 * triples.
 */
#include "pan_presets.h"

namespace {

constexpr corvane::ParamTriple kVolume = {-36.0f, 0.0f, 0.0f};

constexpr PanBlock PadDriven(corvane::ParamTriple pan) {
    return corvane::FactoryBlock<PanBlock>({pan, kVolume, kPanSpare}, {1, 2, 0});
}

const corvane::PresetRecord<PanBlock> kRecords[] = {
    {"(Default)", kPanDefaults},
    {"[FP] Centered", PadDriven({-20.0f, 0.0f, 20.0f})},
    {"[FP] Constant Gain", PadDriven({-100.0f, 0.0f, 100.0f})},
    {"[FP] Hard Left", PadDriven({-100.0f, -50.0f, 0.0f})},
    {"[FP] Hard Right", PadDriven({0.0f, 50.0f, 100.0f})},
};
// The block takes 64 of these bytes, which leaves 64 for the rest of the record.
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<PanBlock> kPanPresets = kRecords;
