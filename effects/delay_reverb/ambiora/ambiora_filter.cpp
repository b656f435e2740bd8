#include "ambiora_filter.h"

#include <cstddef>

#include "ambiora_page.h"

namespace {

constexpr std::size_t kRoomSizeOffset = offsetof(AmbioraBlock, roomSize);
constexpr std::size_t kSpreadOffset = offsetof(AmbioraBlock, earlyReflectionSpread);

}  // namespace

STDMETHODIMP AmbioraFilter::GetRoomSize(int* size) { return ReadField(kRoomSizeOffset, size); }

STDMETHODIMP AmbioraFilter::SetRoomSize(int size) {
    return StoreField(kRoomSizeOffset, size, [&] { dsp_.controls().SetRoomSize(size); });
}

STDMETHODIMP AmbioraFilter::GetEarlyReflectionSpread(int* spread) {
    return ReadField(kSpreadOffset, spread);
}

STDMETHODIMP AmbioraFilter::SetEarlyReflectionSpread(int spread) {
    return StoreField(kSpreadOffset, spread,
                      [&] { dsp_.controls().SetEarlyReflectionSpread(spread); });
}

void AmbioraFilter::ApplyExtraWords(const AmbioraBlock& block) {
    SetRoomSize(block.roomSize);
    SetEarlyReflectionSpread(block.earlyReflectionSpread);
}

CORVANE_PLUGIN_MODULE(AmbioraFilter, AmbioraTraits, kCreateAmbioraPage);
