// The rows of ICompressorParams (declared in corvane/icompressor_params.h) in block order, for
// the framework's binding.
#pragma once

#include <array>

#include "corvane/icompressor_params.h"
#include "framework/params_binding.h"
#include "compressor_rows.h"

inline constexpr auto kCompressorRows =
    CORVANE_ROW_BINDING(ICompressorParams, CORVANE_COMPRESSOR_ROWS);

// Row indices, in row (block) order.
struct CompressorRow {
    enum : int { kRatio, kThreshold, kAttack, kRelease, kGain };
};
