// Applies a whole parameter block through an effect's own setters, in the one order that
// presets and saved streams share: per row value, low, high; then the pad axes, any
// effect-specific words, both output levels and the pad position.
#pragma once

#include <span>

#include "framework/param_block.h"
#include "framework/params_port.h"

namespace corvane {

// `rowOrder` lists the rows in the order their setters run (empty: block order);
// `applyExtraWords` sets the effect's own words after the pad axes.
template <class ApplyExtraWords>
void ApplyBlock(ParamsPort& params, const BlockLayout& layout, const void* block,
                std::span<const int> rowOrder, ApplyExtraWords&& applyExtraWords) {
    int axes[kMaxRows] = {};
    for (int i = 0; i < layout.rows; ++i) {
        const int row = rowOrder.empty() ? i : rowOrder[i];
        params.SetValue(row, FieldAt<float>(block, layout.value[row]));
        params.SetLow(row, FieldAt<float>(block, layout.low[row]));
        params.SetHigh(row, FieldAt<float>(block, layout.high[row]));
        axes[row] = FieldAt<PadAxis>(block, layout.axis[row]);
    }
    params.SetPadAxes(axes);
    applyExtraWords();
    params.SetOutputLevelL(FieldAt<float>(block, layout.levelL));
    params.SetOutputLevelR(FieldAt<float>(block, layout.levelR));
    params.SetPadPosition(FieldAt<std::int32_t>(block, layout.padX),
                          FieldAt<std::int32_t>(block, layout.padY));
}

}  // namespace corvane
