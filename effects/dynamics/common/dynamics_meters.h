// The dynamics effects' meter readings, computed from the processing's published values when a
// page asks. The compressor's readings are floats, 20 log10(value) + 40, unclamped: an envelope
// of 0 gives minus infinity, which its page clamps. The limiter's and the gate's readings are
// whole decibels truncated toward zero, held at the bar's floor; the clamp is taken in float
// before the conversion, so that minus infinity (after every reset) and NaN read as the floor and
// plus infinity as a finite reading above every bar.
#pragma once

namespace corvane::dynamics {

// Far above every bar, below any int's limit.
inline constexpr float kMeterCeilingDb = 1000.0f;

// 20 log10(value) + 40 in float.
float DecibelsAbove40(double value) noexcept;

// trunc(db), with NaN and anything below floorDb read as floorDb and anything above
// kMeterCeilingDb as kMeterCeilingDb.
int WholeDecibels(float db, float floorDb) noexcept;

// The limiter's input reading: trunc(20 log10(envelope)) held at -40 or above, plus 40.
int LimiterInputReading(double envelope) noexcept;
// The limiter's attenuation reading: trunc(20 log10(ceiling x gain / volume)) held at -40 or
// above, plus 40 (40 for gain V/C, no attenuation).
int LimiterAttenuationReading(float ceiling, float gain, float volume) noexcept;
// The gate's input reading: trunc(10 log10(mean square)) held at -100 or above.
int GateInputReading(float meanSquare) noexcept;

}  // namespace corvane::dynamics
