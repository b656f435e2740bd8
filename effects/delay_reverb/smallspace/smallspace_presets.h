// The room reverb's default block and factory presets.
#pragma once

#include "framework/param_block.h"
#include "framework/preset_record.h"
#include "nested_reverb_block.h"
#include "smallspace_rows.h"

// Taken from the second tuple of each row, so the default values are Diffusion 60, Brightness 45,
// Feedback 50 and Mix 80. A change in the row table changes this block and the first preset with
// it.
inline constexpr NestedReverbBlock kSmallspaceDefaults =
    corvane::DefaultBlock<NestedReverbBlock>(kSmallspaceRowTable);

// Triples are {low, value, high} in row order: Diffusion, Brightness, Feedback, Mix. The four
// integers after them are the pad axes in the same order, so {0, 0, 1, 2} gives Feedback 1 and Mix
// 2. A low or high may equal the value, as in Bright Room, where Feedback is 40 in a range of 0 to
// 40.
inline constexpr corvane::PresetRecord<NestedReverbBlock> kSmallspacePresetRecords[] = {
    {"(Default)", kSmallspaceDefaults},
    {"[FP] Big Bathroom", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 60.0f, 100.0f},
                                                                    {0.0f, 45.0f, 100.0f},
                                                                    {50.0f, 50.0f, 100.0f},
                                                                    {80.0f, 80.0f, 100.0f}},
                                                                   {0, 0, 1, 2})},
    {"[FP] Bright Room", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 76.0f, 100.0f},
                                                                   {40.0f, 80.0f, 100.0f},
                                                                   {0.0f, 40.0f, 40.0f},
                                                                   {20.0f, 50.0f, 80.0f}},
                                                                  {0, 0, 0, 0})},
    {"[FP] Dark Room",
     corvane::FactoryBlock<NestedReverbBlock>(
         {{0.0f, 80.0f, 100.0f}, {0.0f, 17.0f, 60.0f}, {0.0f, 40.0f, 40.0f}, {0.0f, 50.0f, 80.0f}},
         {0, 0, 1, 2})},
    {"[FP] Echos", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 0.0f, 100.0f},
                                                             {0.0f, 100.0f, 100.0f},
                                                             {0.0f, 50.0f, 100.0f},
                                                             {0.0f, 50.0f, 100.0f}},
                                                            {0, 0, 1, 2})},
};
// The 80-byte block plus 64 bytes for the rest of the record; a change to either size stops the
// build.
static_assert(sizeof(kSmallspacePresetRecords[0]) == 144);

inline constexpr corvane::PresetTable<NestedReverbBlock> kSmallspacePresets =
    kSmallspacePresetRecords;
