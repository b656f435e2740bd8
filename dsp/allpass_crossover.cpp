#include "dsp/allpass_crossover.h"

#include <cmath>
#include <numbers>

#include "dsp/design_range.h"

namespace corvane::dsp {
namespace {

// From fs / 2 up the poles leave the unit circle.
constexpr double kHighestCrossoverPerRate = 0.49;

CrossoverCoefficients Design(double angle) noexcept {
    const double t = std::tan(angle);
    const double t2 = t * t;
    return {static_cast<float>((t - 1.0) / (t + 1.0)),
            static_cast<float>((2.0 * t2 - 2.0) / (2.0 * (t2 + 1.0))),
            static_cast<float>((t2 - t + 1.0) / (t2 + t + 1.0))};
}

bool IsStable(const CrossoverCoefficients& c) noexcept {
    return std::fabs(c.a1) < 1.0f && std::fabs(c.k1) < 1.0f && std::fabs(c.k2) < 1.0f;
}

}  // namespace

CrossoverCoefficients CrossoverDesign(float fc, float piOverRate) noexcept {
    constexpr double kPi = std::numbers::pi;
    // NaN stays NaN here, and its design is then the unstable one.
    double angle = static_cast<double>(fc) * piOverRate;
    if (angle > kPi * kHighestCrossoverPerRate) angle = kPi * kHighestCrossoverPerRate;
    const CrossoverCoefficients design = Design(angle);
    return IsStable(design) ? design : Design(kPi * kLowestStableCutoffPerRate);
}

}  // namespace corvane::dsp
