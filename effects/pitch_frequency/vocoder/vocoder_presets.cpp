/*
 * Holds the vocoder's factory presets as positional blocks, so the order of the values decides
 * which parameter they set. In the second record the first triple is Articulation, yet its axis is
 * the middle one.
 */
#include "vocoder_presets.h"

namespace {

// Triples stored Articulation, Modulator, Mix; axes Modulator, Articulation, Mix.
const corvane::PresetRecord<VocoderBlock> kRecords[] = {
    {"(Default)",
     {{0.0f, 90.0f, 100.0f},
      {0.0f, 100.0f, 100.0f},
      {90.0f, 100.0f, 100.0f},
      {0, 0, 0},
      0,
      0,
      120,
      60}},
    {"[FP] Crossing Vocoder",
     {{10.0f, 50.0f, 50.0f},
      {0.0f, 50.0f, 100.0f},
      {90.0f, 100.0f, 100.0f},
      {0, 1, 0},
      0,
      0,
      120,
      60}},
    {"[FP] High Resolution R->L",
     {{50.0f, 90.0f, 100.0f},
      {0.0f, 100.0f, 100.0f},
      {0.0f, 100.0f, 100.0f},
      {1, 0, 2},
      0,
      0,
      120,
      60}},
    {"[FP] Mild Vocode",
     {{0.0f, 1.0f, 50.0f}, {0.0f, 0.0f, 100.0f}, {0.0f, 50.0f, 75.0f}, {1, 0, 2}, 0, 0, 120, 60}},
    {"[FP] Vocode L->R",
     {{0.0f, 15.0f, 50.0f},
      {0.0f, 0.0f, 100.0f},
      {0.0f, 100.0f, 100.0f},
      {1, 0, 2},
      0,
      0,
      120,
      60}},
};
// The block takes 64 of the 128 bytes, which leaves 64 for the rest of the record.
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<VocoderBlock> kVocoderPresets = kRecords;
