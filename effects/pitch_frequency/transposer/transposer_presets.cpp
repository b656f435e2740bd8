/*
 * Holds the pitch changer's factory settings and gathers them into one table. Each triple is low,
 * value, high, and Feedback stands before XFade as in the block, not as in the rows; swapping the
 * two would still compile. In Upward Spiral, Pitch 200 gives a rate offset of 1, so Grain 5734
 * makes b 2867 and XFade 90 makes X 2580. In Inverse Showers, Pitch -200 gives an offset of -3:
 * the tap runs backwards at twice the input's speed, and the excursion is held at 8192.
 */
#include "transposer_presets.h"

namespace {

// Triples and axes in stored order: Pitch, Grain, Feedback, XFade, Mix.
const corvane::PresetRecord<TransposerBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<TransposerBlock>({{-200.0f, 101.0f, 200.0f},
                                                          {0.0f, 4000.0f, 16384.0f},
                                                          {0.0f, 0.0f, 75.0f},
                                                          {0.0f, 100.0f, 100.0f},
                                                          {0.0f, 75.0f, 100.0f}},
                                                         {1, 0, 2, 0, 0})},
    {"[FP] Inverse Showers", corvane::FactoryBlock<TransposerBlock>({{-200.0f, -200.0f, -50.0f},
                                                                     {0.0f, 11468.0f, 16384.0f},
                                                                     {0.0f, 39.0f, 75.0f},
                                                                     {0.0f, 100.0f, 100.0f},
                                                                     {0.0f, 75.0f, 100.0f}},
                                                                    {1, 0, 2, 0, 0})},
    {"[FP] Sonic Ginder", corvane::FactoryBlock<TransposerBlock>({{-50.0f, -25.0f, 0.0f},
                                                                  {0.0f, 492.0f, 16384.0f},
                                                                  {0.0f, 50.0f, 75.0f},
                                                                  {0.0f, 100.0f, 100.0f},
                                                                  {0.0f, 75.0f, 100.0f}},
                                                                 {1, 0, 2, 0, 0})},
    {"[FP] Subtle", corvane::FactoryBlock<TransposerBlock>({{95.0f, 100.0f, 105.0f},
                                                            {0.0f, 3276.0f, 16384.0f},
                                                            {0.0f, 0.0f, 75.0f},
                                                            {0.0f, 100.0f, 100.0f},
                                                            {0.0f, 100.0f, 100.0f}},
                                                           {1, 0, 0, 0, 0})},
    {"[FP] Upward Spiral", corvane::FactoryBlock<TransposerBlock>({{90.0f, 200.0f, 200.0f},
                                                                   {0.0f, 5734.0f, 16384.0f},
                                                                   {0.0f, 60.0f, 75.0f},
                                                                   {0.0f, 90.0f, 100.0f},
                                                                   {0.0f, 50.0f, 100.0f}},
                                                                  {1, 0, 2, 0, 0})},
};
// The block takes 96 of these bytes, which leaves 64 for the name and the rest of the record; a
// changed size stops the build.
static_assert(sizeof(kRecords[0]) == 160);

}  // namespace

// Other files can link to this table because the included header declares it extern; a const at
// namespace scope is otherwise local to its file.
const corvane::PresetTable<TransposerBlock> kTransposerPresets = kRecords;
