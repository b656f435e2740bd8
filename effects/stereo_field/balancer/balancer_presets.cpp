/*
 * Lists the balance's factory presets, most of them built by PadDriven.
 */
#include "balancer_presets.h"

namespace {

// The right gain comes first, as in the block; swapping the arguments would swap the channels. The
// rows get axes 1 and 2.
constexpr BalancerBlock PadDriven(corvane::ParamTriple right, corvane::ParamTriple left) {
    return corvane::FactoryBlock<BalancerBlock>({right, left}, {1, 2});
}

const corvane::PresetRecord<BalancerBlock> kRecords[] = {
    {"(Default)", kBalancerDefaults},
    {"[FP] Centered", PadDriven({75.0f, 75.0f, 100.0f}, {75.0f, 75.0f, 100.0f})},
    {"[FP] Hard Left", PadDriven({0.0f, 25.0f, 100.0f}, {75.0f, 75.0f, 100.0f})},
    {"[FP] Hard Right", PadDriven({75.0f, 75.0f, 100.0f}, {0.0f, 25.0f, 100.0f})},
    {"[FP] Silence", PadDriven({0.0f, 25.0f, 25.0f}, {0.0f, 25.0f, 25.0f})},
};
static_assert(sizeof(kRecords[0]) == 112);

}  // namespace

const corvane::PresetTable<BalancerBlock> kBalancerPresets = kRecords;
