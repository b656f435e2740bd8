// The hall reverb's default block and factory presets. The "(Default)" record keeps a Diffusion
// of 137 above its high bound of 100, as it always has; the page corrects the order when the
// row is edited.
#pragma once

#include "framework/param_block.h"
#include "framework/preset_record.h"
#include "nested_reverb_block.h"
#include "bigspace_rows.h"

// Comes from the row table, while the "(Default)" record below spells out its own numbers, so a
// default changed in the rows does not reach that record.
inline constexpr NestedReverbBlock kBigspaceDefaults =
    corvane::DefaultBlock<NestedReverbBlock>(kBigspaceRowTable);

// Each triple reads low bound, value, high bound, in row order with Diffusion first; the closing
// integers are one per row. "[FP] Bright and Diffuse" has the same Diffusion of 137 as
// "(Default)", but under a high bound of 140. No Diffusion here exceeds 140, the top for which
// bigspace_dsp.cpp works out its largest section gain as 0.98, still below 1.
inline constexpr corvane::PresetRecord<NestedReverbBlock> kBigspacePresetRecords[] = {
    {"(Default)", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 137.0f, 100.0f},
                                                            {0.0f, 90.0f, 100.0f},
                                                            {0.0f, 50.0f, 100.0f},
                                                            {0.0f, 75.0f, 100.0f}},
                                                           {0, 0, 0, 0})},
    {"[FP] Bright and Diffuse", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 137.0f, 140.0f},
                                                                          {0.0f, 90.0f, 100.0f},
                                                                          {0.0f, 50.0f, 50.0f},
                                                                          {0.0f, 75.0f, 100.0f}},
                                                                         {0, 0, 1, 2})},
    {"[FP] Cheap Sci-Fi", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 0.0f, 140.0f},
                                                                    {0.0f, 46.0f, 100.0f},
                                                                    {50.0f, 90.0f, 100.0f},
                                                                    {50.0f, 90.0f, 100.0f}},
                                                                   {0, 0, 1, 2})},
    {"[FP] Dark Slapback Hall",
     corvane::FactoryBlock<NestedReverbBlock>(
         {{0.0f, 10.0f, 50.0f}, {0.0f, 27.0f, 75.0f}, {0.0f, 50.0f, 50.0f}, {20.0f, 50.0f, 100.0f}},
         {0, 0, 1, 2})},
    {"[FP] Large Bright Hall", corvane::FactoryBlock<NestedReverbBlock>({{0.0f, 105.0f, 140.0f},
                                                                         {0.0f, 100.0f, 100.0f},
                                                                         {40.0f, 60.0f, 100.0f},
                                                                         {50.0f, 50.0f, 100.0f}},
                                                                        {0, 0, 1, 2})},
};
// Stops the build if the record changes size. The 144 bytes are 16 more than the 128 of the
// three-row effects' records, which is what one more row takes: a triple and its pad axis.
static_assert(sizeof(kBigspacePresetRecords[0]) == 144);

// No count is given here, so adding a preset means editing only the array above.
inline constexpr corvane::PresetTable<NestedReverbBlock> kBigspacePresets = kBigspacePresetRecords;
