// The glide of the exciter's and the bass maximizer's smoothed values: the template's
// ControlSmoother with P = 44 and k = 0.03125, whose weights are exact in float, multiplied out
// in double and stored as float.
#pragma once

#include "dsp/control_smoother.h"

namespace corvane::harmonic {

using Smoother = dsp::ControlSmoother<dsp::SmootherForm::kA>;

inline constexpr Smoother kSmoother{0, 44, 0.03125f, 0.96875f};

inline float GlideInDouble(const Smoother& smoother, float value, float target) noexcept {
    return static_cast<float>(static_cast<double>(smoother.k) * target +
                              static_cast<double>(smoother.complement) * value);
}

inline double GlideInDouble(const Smoother& smoother, double value, double target) noexcept {
    return static_cast<double>(smoother.k) * target +
           static_cast<double>(smoother.complement) * value;
}

}  // namespace corvane::harmonic
