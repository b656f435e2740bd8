/*
 * Defines the reducer's named factory settings as preset records and makes them available to the
 * traits as one table.
 */
#include "crusher_presets.h"

namespace {

// The triples are low bound, value and high bound, in row order: BitDepth, then Rate. Morse Code
// thus plays at 1 bit and 32 Hz, a hold of 32000 / 32 = 1000 frames.
const corvane::PresetRecord<CrusherBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<CrusherBlock>(
                      {{1.0f, 8.0f, 16.0f}, {100.0f, 12000.0f, 32000.0f}}, {0, 0})},
    {"[FP] Drum Devistation", corvane::FactoryBlock<CrusherBlock>(
                                  {{1.0f, 2.0f, 4.0f}, {3200.0f, 9600.0f, 9600.0f}}, {1, 2})},
    {"[FP] Lo Fi Vocals", corvane::FactoryBlock<CrusherBlock>(
                              {{4.0f, 6.0f, 8.0f}, {8000.0f, 12800.0f, 32000.0f}}, {1, 2})},
    {"[FP] Morse Code", {{1.0f, 1.0f, 2.0f}, {32.0f, 32.0f, 640.0f}, {1, 2}, 0, 0, 120, 60}},
    {"[FP] Static", {{4.0f, 4.0f, 8.0f}, {12800.0f, 12800.0f, 19200.0f}, {1, 2}, 0, 0, 120, 60}},
};
// Stops the build when a change to the block or the record moves the size away from 112 bytes.
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<CrusherBlock> kCrusherPresets = kRecords;
