/*
 * Holds the tremolo's five factory presets, each built by FactoryBlock from a Rate triple, a Depth
 * triple and their pad axes, and hands them out as one table.
 */
#include "tremolo_presets.h"

namespace {

// Depth may pass the page's limit of 100: Inverse Tremolo has 140 with an upper bound of 200.
const corvane::PresetRecord<TremoloBlock> kRecords[] = {
    {"(Default)",
     corvane::FactoryBlock<TremoloBlock>({{0.0f, 2.0f, 20.0f}, {0.0f, 40.0f, 100.0f}}, {0, 0})},
    {"[FP] Inverse Tremolo",
     corvane::FactoryBlock<TremoloBlock>({{0.0f, 2.0f, 10.0f}, {75.0f, 140.0f, 200.0f}}, {1, 2})},
    {"[FP] Slow Swells",
     corvane::FactoryBlock<TremoloBlock>({{0.0f, 0.2f, 1.0f}, {75.0f, 100.0f, 100.0f}}, {1, 2})},
    {"[FP] Standard",
     corvane::FactoryBlock<TremoloBlock>({{0.0f, 4.0f, 20.0f}, {0.0f, 100.0f, 100.0f}}, {1, 2})},
    {"[FP] Tremolo Ringer", corvane::FactoryBlock<TremoloBlock>(
                                {{100.0f, 400.0f, 1000.0f}, {0.0f, 100.0f, 100.0f}}, {1, 2})},
};
// The 48-byte block leaves 64 bytes for the rest of the record.
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<TremoloBlock> kTremoloPresets = kRecords;
