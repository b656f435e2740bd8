// The dynamics plug-ins' native processing configured from a parameter block, as the filter's
// setters configure it, for comparisons with graph runs.
#pragma once

#include <cstdint>
#include <vector>

#include "dsp/construction_rate.h"
#include "framework/param_block.h"
#include "graph_run.h"

// A fresh Dsp given `block`'s values before the rate is known (as hosts apply presets), then
// the stream's rate and a reset, run over `samples` at the block's output levels.
template <class Dsp, class Sample, class Block>
void ProcessLikeTheFilter(std::vector<Sample>& samples, uint16_t channels, int rate,
                          const corvane::BlockLayout& layout, const Block& block) {
    auto dsp = std::make_unique<Dsp>();
    dsp->Prepare(corvane::dsp::kConstructionRate);
    for (int row = 0; row < layout.rows; ++row) {
        (dsp->controls().*
         Dsp::kRowSetters[row])(corvane::FieldAt<float>(&block, layout.value[row]));
    }
    dsp->Prepare(rate);
    dsp->Reset();
    ProcessAtBlockLevels(*dsp, samples, channels, block);
}
