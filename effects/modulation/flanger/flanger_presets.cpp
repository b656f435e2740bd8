/*
 * Holds the flanger's built-in presets in a static table and exposes it as kFlangerPresets, which
 * FlangerTraits hands on to the framework.
 */
#include "flanger_presets.h"

namespace {

// Triples stand in row order, Frequency, Depth, Feedback, Mix, each as low, value, high. The
// bounds belong to the preset: Slow and Easy has Frequency 2 within 0 to 4, though the page's row
// reaches 2000. The (Default) record is independent of the row table's defaults: it has Frequency
// 3 and Mix 100, the table 2 and 50.
const corvane::PresetRecord<FlangerBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<FlangerBlock>({{0.0f, 3.0f, 20.0f},
                                                       {0.0f, 1024.0f, 1024.0f},
                                                       {0.0f, 50.0f, 100.0f},
                                                       {0.0f, 100.0f, 100.0f}},
                                                      {0, 0, 0, 0})},
    {"[FP] Classic", corvane::FactoryBlock<FlangerBlock>({{0.0f, 0.3f, 10.0f},
                                                          {0.0f, 1024.0f, 1024.0f},
                                                          {0.0f, 30.0f, 100.0f},
                                                          {0.0f, 50.0f, 100.0f}},
                                                         {1, 2, 0, 0})},
    {"[FP] Flanger Ringer", corvane::FactoryBlock<FlangerBlock>({{0.0f, 1000.0f, 2000.0f},
                                                                 {0.0f, 921.0f, 1024.0f},
                                                                 {0.0f, 75.0f, 100.0f},
                                                                 {0.0f, 100.0f, 100.0f}},
                                                                {1, 2, 0, 0})},
    {"[FP] Slow and Easy",
     corvane::FactoryBlock<FlangerBlock>(
         {{0.0f, 2.0f, 4.0f}, {0.0f, 256.0f, 1024.0f}, {0.0f, 0.0f, 100.0f}, {0.0f, 50.0f, 100.0f}},
         {1, 2, 0, 0})},
    {"[FP] Watery Loop",
     corvane::FactoryBlock<FlangerBlock>(
         {{0.0f, 1.0f, 1.0f}, {0.0f, 512.0f, 1024.0f}, {0.0f, 50.0f, 50.0f}, {0.0f, 50.0f, 100.0f}},
         {1, 2, 0, 0})},
};
// Stops the build if a change to the block or record type alters the record size.
static_assert(sizeof(kRecords[0]) == 144);

}  // namespace

const corvane::PresetTable<FlangerBlock> kFlangerPresets = kRecords;
