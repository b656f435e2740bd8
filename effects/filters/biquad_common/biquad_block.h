// The parameter block of the four biquad filters: Frequency, QFactor and Smoothing rows, 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

namespace corvane::biquad {

enum BiquadRow { kFrequencyRow, kQFactorRow, kSmoothingRow };

struct BiquadBlock {
    ParamTriple frequency;  // Hz
    ParamTriple qFactor;
    ParamTriple smoothing;  // frames between glide updates, labelled % on the page
    PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr BlockLayout kBiquadLayout = TripleBlockLayout(3);
static_assert(offsetof(BiquadBlock, smoothing) == kBiquadLayout.low[kSmoothingRow]);
CORVANE_CHECK_BLOCK_LAYOUT(BiquadBlock, kBiquadLayout, 64);

// A factory preset's block (param_block.h's FactoryBlock), row by row.
constexpr BiquadBlock FactoryBlock(ParamTriple frequency, ParamTriple qFactor,
                                   ParamTriple smoothing, PadAxis frequencyAxis = 0,
                                   PadAxis qFactorAxis = 0, PadAxis smoothingAxis = 0) {
    return corvane::FactoryBlock<BiquadBlock>({frequency, qFactor, smoothing},
                                              {frequencyAxis, qFactorAxis, smoothingAxis});
}

}  // namespace corvane::biquad
