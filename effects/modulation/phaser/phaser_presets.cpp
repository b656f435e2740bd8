/*
 * Keeps the phaser's built-in presets in a static table, published as kPhaserPresets for
 * PhaserTraits to pass to the framework.
 */
#include "phaser_presets.h"

namespace {

// Triples follow the order LFORate, Depth, BaseFreq, Feedback, each as low, value, high. Do not
// assume that a value lies within its bounds: Phaser Ringer has BaseFreq 4 with a low of 10.
// Bounds also vary by preset, as in Talking Drum, whose BaseFreq ends at 200 instead of 10000.
const corvane::PresetRecord<PhaserBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<PhaserBlock>({{0.0f, 1.0f, 20.0f},
                                                      {0.1f, 5.0f, 10.0f},
                                                      {10.0f, 100.0f, 10000.0f},
                                                      {0.0f, 50.0f, 100.0f}},
                                                     {0, 0, 0, 0})},
    {"[FP] Phaser Ringer", corvane::FactoryBlock<PhaserBlock>({{0.0f, 2000.0f, 4000.0f},
                                                               {0.1f, 10.0f, 10.0f},
                                                               {10.0f, 4.0f, 10000.0f},
                                                               {0.0f, 86.0f, 100.0f}},
                                                              {1, 2, 1, 2})},
    {"[FP] Slow and Easy",
     corvane::FactoryBlock<PhaserBlock>(
         {{0.0f, 1.0f, 4.0f}, {0.1f, 5.0f, 10.0f}, {10.0f, 166.0f, 10000.0f}, {0.0f, 0.0f, 100.0f}},
         {1, 0, 0, 1})},
    {"[FP] Talking Drum",
     corvane::FactoryBlock<PhaserBlock>(
         {{0.0f, 1.0f, 4.0f}, {0.1f, 10.0f, 10.0f}, {10.0f, 10.0f, 200.0f}, {0.0f, 86.0f, 100.0f}},
         {1, 0, 0, 2})},
    {"[FP] Underwater", corvane::FactoryBlock<PhaserBlock>({{0.0f, 8.0f, 30.0f},
                                                            {0.1f, 5.0f, 10.0f},
                                                            {10.0f, 222.0f, 3000.0f},
                                                            {0.0f, 95.0f, 100.0f}},
                                                           {1, 0, 0, 2})},
};
// The 80-byte block leaves 64 bytes for the rest of the record; a change to either part that
// alters the total fails to compile.
static_assert(sizeof(kRecords[0]) == 144);

}  // namespace

const corvane::PresetTable<PhaserBlock> kPhaserPresets = kRecords;
