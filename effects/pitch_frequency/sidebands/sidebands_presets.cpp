/*
 * Holds the ring modulator's factory settings as constant data, gathered into one table. Each
 * record pairs a name with four triples of low, value and high and one axis number per row; in
 * Drum Tweak, Frequency is 400 within 0 to 5000. The records list LFORate before LFODepth,
 * although the traits have the depth row applied first. The (Default) numbers are separate from
 * the row table, whose second Frequency triple has 200 where this one has 20.
 */
#include "sidebands_presets.h"

namespace {

// Axes in block order: Frequency, Mix, LFORate, LFODepth.
const corvane::PresetRecord<SidebandsBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<SidebandsBlock>({{0.0f, 20.0f, 20000.0f},
                                                         {0.0f, 50.0f, 100.0f},
                                                         {0.0f, 50.0f, 100.0f},
                                                         {0.0f, 50.0f, 100.0f}},
                                                        {0, 0, 0, 0})},
    {"[FP] Chunky Ring", corvane::FactoryBlock<SidebandsBlock>({{0.0f, 100.0f, 100.0f},
                                                                {0.0f, 50.0f, 100.0f},
                                                                {0.0f, 50.0f, 100.0f},
                                                                {0.0f, 100.0f, 100.0f}},
                                                               {1, 2, 1, 2})},
    {"[FP] Drum Tweak", corvane::FactoryBlock<SidebandsBlock>({{0.0f, 400.0f, 5000.0f},
                                                               {0.0f, 50.0f, 100.0f},
                                                               {0.0f, 1.0f, 5.0f},
                                                               {0.0f, 25.0f, 100.0f}},
                                                              {1, 0, 1, 2})},
    {"[FP] Insectizer", corvane::FactoryBlock<SidebandsBlock>({{5000.0f, 20000.0f, 20000.0f},
                                                               {0.0f, 50.0f, 100.0f},
                                                               {0.0f, 40.0f, 100.0f},
                                                               {50.0f, 75.0f, 100.0f}},
                                                              {1, 0, 1, 0})},
    {"[FP] Space Warp", corvane::FactoryBlock<SidebandsBlock>({{1000.0f, 3000.0f, 20000.0f},
                                                               {0.0f, 50.0f, 100.0f},
                                                               {0.0f, 0.5f, 1.0f},
                                                               {0.0f, 100.0f, 100.0f}},
                                                              {1, 2, 1, 2})},
};
// Stops the build if a field added to the block or the record changes the size of an entry.
static_assert(sizeof(kRecords[0]) == 144);

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include it
// would be local to this file and the traits' reference would not link.
const corvane::PresetTable<SidebandsBlock> kSidebandsPresets = kRecords;
