/*
 * Implements access to the matrix's two swap flags, which lie outside the parameter rows and are
 * reached by byte offset in the block. Each setter also supplies a callback that passes the flag
 * on to the processing.
 */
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
    return StoreField(kInputSwapOffset, swap, [&] { dsp_.controls().SetInputSwap(swap); });
}

STDMETHODIMP SumDiffFilter::GetOutputSwap(int* swap) {
    return ReadField(kOutputSwapOffset, swap, /*markDirty=*/true);
}

STDMETHODIMP SumDiffFilter::SetOutputSwap(int swap) {
    return StoreField(kOutputSwapOffset, swap, [&] { dsp_.controls().SetOutputSwap(swap); });
}

// Uses the ordinary setters, so flags from a block take the same path to the processing as single
// changes.
void SumDiffFilter::ApplyExtraWords(const SumDiffBlock& block) {
    SetInputSwap(block.inputSwap);
    SetOutputSwap(block.outputSwap);
}

CORVANE_PLUGIN_MODULE(SumDiffFilter, SumDiffTraits, kCreateSumDiffPage);
