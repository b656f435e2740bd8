#include "squelch_presets.h"

namespace {

using corvane::ParamTriple;

// Every preset has its pad axes off, both levels at 0 dB and the marker at 200, 120.
constexpr SquelchBlock Preset(ParamTriple threshold, ParamTriple attack, ParamTriple release) {
    return corvane::FactoryBlock<SquelchBlock>({threshold, attack, release});
}

const corvane::PresetRecord<SquelchBlock> kRecords[] = {
    {"(Default)", Preset({-96, -60, 0}, {0, 10, 1000}, {0, 20, 1000})},
    {"[FP] Mild", Preset({-96, -40, -40}, {0, 10, 1000}, {0, 100, 1000})},
    {"[FP] No Mercy", Preset({-20, -12, 0}, {0, 5, 500}, {0, 20, 500})},
    {"[FP] Quick", Preset({-96, -60, 0}, {0, 5, 30}, {0, 10, 30})},
    {"[FP] Slow Release", Preset({-96, -60, 0}, {0, 100, 500}, {0, 500, 1000})},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<SquelchBlock> kSquelchPresets = kRecords;
