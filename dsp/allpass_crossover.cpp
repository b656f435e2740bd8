/*
 * Turns a cutoff into the crossover's three allpass coefficients, working in double and rounding
 * to float at the end.
 */
#include "dsp/allpass_crossover.h"

#include <cmath>
#include <numbers>

namespace corvane::dsp {
namespace {

constexpr double kLowestCutoffPerRate = 0.0002;
constexpr double kHighestCutoffPerRate = 0.49;

}  // namespace

CrossoverCoefficients CrossoverDesign(float fc, float piOverRate) noexcept {
    constexpr double kPi = std::numbers::pi;
    // The angle pi fc / fs, held within its stable range.
    double angle = static_cast<double>(fc) * piOverRate;
    // Written as a negated comparison so that a NaN angle also lands here.
    if (!(angle >= kPi * kLowestCutoffPerRate)) {
        angle = kPi * kLowestCutoffPerRate;
    } else if (angle > kPi * kHighestCutoffPerRate) {
        angle = kPi * kHighestCutoffPerRate;
    }
    // At fc = fs / 4, t is 1, giving a1 = 0, k1 = 0 and k2 = 1/3.
    const double t = std::tan(angle);
    const double t2 = t * t;
    return {static_cast<float>((t - 1.0) / (t + 1.0)),
            static_cast<float>((2.0 * t2 - 2.0) / (2.0 * (t2 + 1.0))),
            static_cast<float>((t2 - t + 1.0) / (t2 + t + 1.0))};
}

}  // namespace corvane::dsp
