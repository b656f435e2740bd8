/*
 * Holds the widener's factory presets, which EffectFilter lists by index and applies through the
 * ordinary setters.
 */
#include "widener_presets.h"

namespace {

// Triples follow the row order, each as low, value, high: {1, 10, 40} is a 10 ms delay within 1 to
// 40. The last braces give the pad axes.
const corvane::PresetRecord<WidenerBlock> kRecords[] = {
    {"(Default)", kWidenerDefaults},
    {"[FP] Extreme Width",
     corvane::FactoryBlock<WidenerBlock>(
         {{90.0f, 100.0f, 100.0f}, {1.0f, 10.0f, 40.0f}, {13.0f, 13.0f, 1000.0f}}, {1, 0, 2})},
    {"[FP] High End Stereo",
     corvane::FactoryBlock<WidenerBlock>(
         {{0.0f, 100.0f, 100.0f}, {1.0f, 10.0f, 100.0f}, {2000.0f, 4000.0f, 10000.0f}}, {0, 0, 0})},
    {"[FP] Subtle Stereo",
     corvane::FactoryBlock<WidenerBlock>(
         {{0.0f, 50.0f, 50.0f}, {1.0f, 20.0f, 20.0f}, {13.0f, 2000.0f, 6000.0f}}, {1, 0, 2})},
    {"[FP] Width + Echo",
     corvane::FactoryBlock<WidenerBlock>(
         {{0.0f, 100.0f, 100.0f}, {1.0f, 100.0f, 100.0f}, {13.0f, 13.0f, 1000.0f}}, {1, 0, 2})},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<WidenerBlock> kWidenerPresets = kRecords;
