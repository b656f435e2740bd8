/*
 * Holds the auto-pan's five factory presets as fixed records and hands them out as one table.
 * FactoryBlock builds a block from three triples and a list of axis numbers, then AtPad sets the
 * marker position in it.
 */
#include "rotator_presets.h"

namespace {

// The records put the pad marker where their own page starts it.
constexpr RotatorBlock AtPad(RotatorBlock block, std::int32_t x, std::int32_t y) {
    block.padX = x;
    block.padY = y;
    return block;
}

// The last list gives one axis number per row, 1 for X and 2 for Y: {1, 1, 0} puts Pan and LFOFreq
// on X together and leaves LFODepth on neither.
const corvane::PresetRecord<RotatorBlock> kRecords[] = {
    {"(Default)",
     AtPad(corvane::FactoryBlock<RotatorBlock>(
               {{-100.0f, 0.0f, 100.0f}, {0.01f, 0.0f, 20.0f}, {0.0f, 0.0f, 100.0f}}, {0, 0, 0}),
           20, 20)},
    {"[FP] Fast and Centered",
     AtPad(corvane::FactoryBlock<RotatorBlock>(
               {{-20.0f, 0.0f, 20.0f}, {2.0f, 10.0f, 20.0f}, {0.0f, 100.0f, 100.0f}}, {1, 1, 0}),
           100, 100)},
    {"[FP] Left Heavy",
     AtPad(corvane::FactoryBlock<RotatorBlock>(
               {{-100.0f, -50.0f, -50.0f}, {0.01f, 2.0f, 20.0f}, {0.0f, 50.0f, 100.0f}}, {0, 0, 0}),
           100, 100)},
    {"[FP] Slow and Deep",
     AtPad(corvane::FactoryBlock<RotatorBlock>(
               {{-100.0f, 0.0f, 100.0f}, {0.01f, 0.03f, 1.0f}, {50.0f, 75.0f, 100.0f}}, {0, 0, 0}),
           100, 100)},
    {"[FP] Slow Right",
     AtPad(corvane::FactoryBlock<RotatorBlock>(
               {{50.0f, 50.0f, 100.0f}, {0.01f, 1.0f, 2.0f}, {0.0f, 50.0f, 100.0f}}, {1, 2, 0}),
           100, 100)},
};
// A block or record that changes size stops the build here.
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<RotatorBlock> kRotatorPresets = kRecords;
