/*
 * Serves the two whole-number parameters, room size and early-reflection spread, and replays a
 * complete parameter block through the filter's own setters. A read names its block field by byte
 * offset; a write hands StoreField the same offset, the new value and a callback that passes the
 * value to the DSP controls. A replayed block goes through these setters too, so its values take
 * the same route as a single change.
 */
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

void AmbioraFilter::ApplyBlockFrom(BlockSource source, const AmbioraBlock& block) {
    // The row table holds pointers to members of IAmbioraParams, so the row calls go through a
    // pointer to that interface.
    IAmbioraParams* const params = this;
    // The setter argument picks a field of the row entry, and that field holds the method to call,
    // so one loop serves values, lows and highs.
    const auto rows = [&](auto setter, const float* values) {
        for (std::size_t row = 0; row < kAmbioraRows.size(); ++row) {
            (params->*(kAmbioraRows[row].*setter))(values[row]);
        }
    };
    const auto choices = [&] {
        SetRoomSize(block.roomSize);
        SetEarlyReflectionSpread(block.earlyReflectionSpread);
    };
    const auto tail = [&] {
        const int* axes = block.padAxes;
        SetPadAxes(axes[0], axes[1], axes[2], axes[3], axes[4], axes[5]);
        SetOutputLevelL(block.outputLevelL);
        SetOutputLevelR(block.outputLevelR);
        SetPadPosition(block.padX, block.padY);
    };
    using Methods = corvane::RowMethods<IAmbioraParams>;
    if (source == BlockSource::kPreset) {
        rows(&Methods::setValue, block.value);
        choices();
        rows(&Methods::setLow, block.low);
        rows(&Methods::setHigh, block.high);
        tail();
        return;
    }
    // Any source but kPreset is replayed row by row: PreDelay's value, low and high all go in
    // before Diffusion's value.
    for (std::size_t row = 0; row < kAmbioraRows.size(); ++row) {
        (params->*kAmbioraRows[row].setValue)(block.value[row]);
        (params->*kAmbioraRows[row].setLow)(block.low[row]);
        (params->*kAmbioraRows[row].setHigh)(block.high[row]);
    }
    tail();
    choices();
    SetPadPosition(block.padX, block.padY);
}

CORVANE_PLUGIN_MODULE(AmbioraFilter, AmbioraTraits, kCreateAmbioraPage);
