/*
 * Holds the chorus's factory presets as a constant table. Each record pairs a display name with a
 * complete parameter block built by FactoryBlock, so choosing a preset needs no value from
 * anywhere else. The records are private to this file and are reached through the table at the
 * end.
 */
#include "chorus_presets.h"

namespace {

// Each triple reads low, value, high, in the row order Frequency, Depth, Delay, Mix, Contour; the
// value must lie between its ends, and the ends within the row's full range. "[FP] Dark and
// Mellow" has a Delay of 30 ms on a slider from 4 to 40. The list of five small integers after the
// triples has one entry per row. "(Default)" has a Mix of 0, which lets only the dry input
// through.
const corvane::PresetRecord<ChorusBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<ChorusBlock>({{0.0f, 0.0f, 20.0f},
                                                      {0.0f, 0.0f, 1024.0f},
                                                      {0.0f, 0.0f, 100.0f},
                                                      {0.0f, 0.0f, 100.0f},
                                                      {0.0f, 0.0f, 10000.0f}},
                                                     {0, 0, 0, 0, 0})},
    {"[FP] Bubbles", corvane::FactoryBlock<ChorusBlock>({{0.0f, 20.0f, 30.0f},
                                                         {0.0f, 1024.0f, 1024.0f},
                                                         {0.0f, 30.0f, 100.0f},
                                                         {0.0f, 50.0f, 100.0f},
                                                         {13.0f, 10000.0f, 10000.0f}},
                                                        {1, 2, 0, 0, 0})},
    {"[FP] Chorus Ringer", corvane::FactoryBlock<ChorusBlock>({{0.0f, 400.0f, 1000.0f},
                                                               {0.0f, 600.0f, 1024.0f},
                                                               {0.0f, 4.0f, 100.0f},
                                                               {0.0f, 50.0f, 100.0f},
                                                               {13.0f, 5000.0f, 10000.0f}},
                                                              {1, 2, 2, 0, 1})},
    {"[FP] Dark and Mellow", corvane::FactoryBlock<ChorusBlock>({{0.0f, 1.0f, 2.0f},
                                                                 {0.0f, 750.0f, 1024.0f},
                                                                 {4.0f, 30.0f, 40.0f},
                                                                 {0.0f, 50.0f, 100.0f},
                                                                 {13.0f, 7000.0f, 8000.0f}},
                                                                {1, 2, 0, 0, 0})},
    {"[FP] Vibrato Chorus", corvane::FactoryBlock<ChorusBlock>({{4.0f, 4.0f, 8.0f},
                                                                {512.0f, 1024.0f, 1024.0f},
                                                                {0.0f, 10.0f, 60.0f},
                                                                {0.0f, 75.0f, 100.0f},
                                                                {5000.0f, 10000.0f, 10000.0f}},
                                                               {1, 2, 1, 0, 0})},
};
// The block takes 96 of these bytes, leaving 64 for the rest of the record. A change to either
// part's layout stops the build here.
static_assert(sizeof(kRecords[0]) == 160);

}  // namespace

// The records have static storage, so they stay valid for as long as the module is loaded.
const corvane::PresetTable<ChorusBlock> kChorusPresets = kRecords;
