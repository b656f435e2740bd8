#include "sumdiff_filter.h"

#include "sumdiff_page.h"

namespace {

constexpr std::size_t kInputSwapOffset = offsetof(SumDiffBlock, inputSwap);
constexpr std::size_t kOutputSwapOffset = offsetof(SumDiffBlock, outputSwap);

}  // namespace

// Reading a flag marks the filter dirty, as opening the page does.
STDMETHODIMP SumDiffFilter::GetInputSwap(int* swap) {
    return ReadField(kInputSwapOffset, swap, /*markDirty=*/true);
}

STDMETHODIMP SumDiffFilter::SetInputSwap(int swap) {
    return StoreField(kInputSwapOffset, swap, [&] { dsp_.SetInputSwap(swap); });
}

STDMETHODIMP SumDiffFilter::GetOutputSwap(int* swap) {
    return ReadField(kOutputSwapOffset, swap, /*markDirty=*/true);
}

STDMETHODIMP SumDiffFilter::SetOutputSwap(int swap) {
    return StoreField(kOutputSwapOffset, swap, [&] { dsp_.SetOutputSwap(swap); });
}

void SumDiffFilter::OnValueSet(int row, float value) {
    switch (row) {
        case 0:
            dsp_.SetCenterPos(value);
            break;
        case 1:
            dsp_.SetSideVolume(value);
            break;
        default:
            dsp_.SetSmoothing(value);
            break;
    }
}

void SumDiffFilter::ApplyExtraWords(const SumDiffBlock& block) {
    SetInputSwap(block.inputSwap);
    SetOutputSwap(block.outputSwap);
}

CORVANE_PLUGIN_MODULE(SumDiffFilter, SumDiffTraits, kCreateSumDiffPage);
