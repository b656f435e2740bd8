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
static_assert(sizeof(BiquadBlock) == 64 && kBiquadLayout.size == 64);
static_assert(offsetof(BiquadBlock, smoothing) == kBiquadLayout.low[kSmoothingRow]);
static_assert(offsetof(BiquadBlock, padAxes) == kBiquadLayout.axis[0]);
static_assert(offsetof(BiquadBlock, outputLevelL) == kBiquadLayout.levelL);
static_assert(offsetof(BiquadBlock, padY) == kBiquadLayout.padY);

// A block as the defaults and every factory preset have it: levels 0 dB, marker at (200, 120).
constexpr BiquadBlock FactoryBlock(ParamTriple frequency, ParamTriple qFactor,
                                   ParamTriple smoothing, PadAxis frequencyAxis = 0,
                                   PadAxis qFactorAxis = 0, PadAxis smoothingAxis = 0) {
    return {frequency, qFactor, smoothing, {frequencyAxis, qFactorAxis, smoothingAxis},
            0.0f,      0.0f,    200,       120};
}

}  // namespace corvane::biquad
