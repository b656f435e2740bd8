#include "sumdiff_presets.h"

namespace {

// Its Smoothing high bound is 100, where the constructor's is 90.
const corvane::PresetRecord<SumDiffBlock> kRecords[] = {
    {"(Default)", corvane::FactoryBlock<SumDiffBlock>(
                      {{-90.0f, 0.0f, 90.0f}, {-96.0f, 0.0f, 6.0f}, {0.0f, 50.0f, 100.0f}})},
};
static_assert(sizeof(kRecords[0]) == 136);

}  // namespace

const corvane::PresetTable<SumDiffBlock> kSumDiffPresets = kRecords;
