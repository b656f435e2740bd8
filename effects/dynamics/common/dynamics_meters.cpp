/*
 * Turns the levels that the processing publishes into meter readings: amplitudes go through 20
 * log10, the gate's mean square through 10 log10.
 */
#include "dynamics_meters.h"

#include <cmath>

namespace corvane::dynamics {

float DecibelsAbove40(double value) noexcept {
    return static_cast<float>(20.0 * std::log10(value)) + 40.0f;
}

int WholeDecibels(float db, float floorDb) noexcept {
    // Negated so that NaN, which fails every comparison, takes this branch too; db < floorDb would
    // let it through to the cast.
    if (!(db >= floorDb)) return static_cast<int>(floorDb);
    if (db > kMeterCeilingDb) return static_cast<int>(kMeterCeilingDb);
    return static_cast<int>(db);
}

int LimiterInputReading(double envelope) noexcept {
    // An envelope of 0.5 is -6.02 dB, truncated to -6, and reads 34.
    return WholeDecibels(static_cast<float>(20.0 * std::log10(envelope)), -40.0f) + 40;
}

int LimiterAttenuationReading(float ceiling, float gain, float volume) noexcept {
    // While limiting, the gain is volume / envelope, so for unchanged controls this reduces to
    // ceiling / envelope.
    const float ratio = ceiling * gain / volume;
    return WholeDecibels(static_cast<float>(20.0 * std::log10(ratio)), -40.0f) + 40;
}

int GateInputReading(float meanSquare) noexcept {
    return WholeDecibels(static_cast<float>(10.0 * std::log10(meanSquare)), -100.0f);
}

}  // namespace corvane::dynamics
