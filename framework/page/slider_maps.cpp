/*
 * Stateless arithmetic linking values, control positions and pad pixels. Conversions to a position
 * take a fraction of the range and truncate it through SaturatingTrunc; conversions back
 * interpolate linearly and do not clamp the position.
 */
#include "framework/page/slider_maps.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double kPositionTolerance = 1e-4;
constexpr double kSaturation = 1 << 30;

}  // namespace

int SaturatingTrunc(double x) {
    // Only NaN differs from itself; casting it or an out-of-range double to int would be
    // undefined.
    if (!(x == x)) return 0;
    if (x > kSaturation) return static_cast<int>(kSaturation);
    if (x < -kSaturation) return -static_cast<int>(kSaturation);
    return static_cast<int>(x);
}

double RangeFraction(float value, float low, float high) {
    const double fraction = (static_cast<double>(value) - low) / (static_cast<double>(high) - low);
    return std::isfinite(fraction) ? fraction : 0.0;
}

int RowSliderPosition(float value, float low, float high) {
    return SaturatingTrunc(RangeFraction(value, low, high) * kRowSliderTop + kPositionTolerance);
}

float RowSliderValue(int position, float low, float high) {
    const float span = (high - low) * static_cast<float>(position);
    return static_cast<float>(low + span * 0.001);
}

int FaderPosition(float levelDb) {
    // The top is passed as the low end, so positions grow downward: 0 dB gives -18 / -36 = 0.5,
    // position 150.
    return SaturatingTrunc(RangeFraction(levelDb, kFaderTopDb, kFaderBottomDb) * kFaderTop +
                           kPositionTolerance);
}

float FaderLevel(int position) {
    const float span = (kFaderBottomDb - kFaderTopDb) * static_cast<float>(position);
    return static_cast<float>(kFaderTopDb + span * (1.0 / kFaderTop));
}

int PadPointerPosition(int offset, int extent, int inset) {
    const int span = extent - inset;
    if (span <= 0) return 0;
    // Multiplies before the integer division to keep precision: offset 204, extent 400 and inset 6
    // give 197000 / 394 = 500.
    return (offset - kPadPointerMargin) * kRowSliderTop / span;
}

int PadMarkerOffset(double fraction, int extent, bool reversed) {
    const double travel = (extent - 2 * kPadMarkerMargin) * fraction;
    const double offset =
        reversed ? (extent - kPadMarkerMargin) - travel : kPadMarkerMargin + travel;
    return SaturatingTrunc(offset + kPositionTolerance);
}

}  // namespace corvane
