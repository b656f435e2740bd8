// The rows of ICompressorParams (declared in corvane/icompressor_params.h) in block order, for
// the framework's binding.
#pragma once

#include <array>

#include "corvane/icompressor_params.h"
#include "framework/params_binding.h"

inline constexpr std::array<corvane::RowMethods<ICompressorParams>, 5> kCompressorRows = {
    CORVANE_ROW_METHODS(ICompressorParams, Ratio),
    CORVANE_ROW_METHODS(ICompressorParams, Threshold),
    CORVANE_ROW_METHODS(ICompressorParams, Attack),
    CORVANE_ROW_METHODS(ICompressorParams, Release),
    CORVANE_ROW_METHODS(ICompressorParams, Gain),
};

// Row indices, in row (block) order.
struct CompressorRow {
    enum : int { kRatio, kThreshold, kAttack, kRelease, kGain };
};
