/*
 * Holds the compressor's factory presets as named parameter blocks. Preset takes the five triples
 * in block order and passes them to FactoryBlock.
 */
#include "compressor_presets.h"

namespace {

using corvane::ParamTriple;

// Every preset has its pad axes off, both levels at 0 dB and the marker at 200, 120.
constexpr CompressorBlock Preset(ParamTriple ratio, ParamTriple threshold, ParamTriple attack,
                                 ParamTriple release, ParamTriple gain) {
    return corvane::FactoryBlock<CompressorBlock>({ratio, threshold, attack, release, gain});
}

// Each triple is low bound, value, high bound: the default's ratio is 10 within 1 to 50.
const corvane::PresetRecord<CompressorBlock> kRecords[] = {
    {"(Default)", Preset({1, 10, 50}, {-50, -20, 0}, {0, 0, 1000}, {0, 0, 1000}, {0, 12, 36})},
    {"[FP] Big Squeeze",
     Preset({1, 90, 100}, {-50, -40, 0}, {0, 200, 1000}, {0, 500, 1000}, {0, 18, 36})},
    {"[FP] Fast", Preset({1, 20, 50}, {-50, -20, 0}, {0, 10, 100}, {0, 30, 100}, {0, 12, 36})},
    {"[FP] Lots of Gain",
     Preset({1, 20, 50}, {-50, -26, 0}, {0, 100, 1000}, {0, 300, 1000}, {0, 12, 36})},
    {"[FP] Mild", Preset({1, 2, 10}, {-30, -10, 0}, {0, 10, 1000}, {0, 20, 1000}, {0, 4, 36})},
};
// The block takes 96 of these bytes, which leaves 64 for the rest of the record.
static_assert(sizeof(kRecords[0]) == 160);

}  // namespace

// A namespace-scope const has internal linkage by default; the extern declaration in the included
// header is what lets other sources link to this one.
const corvane::PresetTable<CompressorBlock> kCompressorPresets = kRecords;
