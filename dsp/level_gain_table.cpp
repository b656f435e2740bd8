#include "dsp/level_gain_table.h"

#include <algorithm>
#include <cmath>

namespace corvane::dsp {

template <int kCentreIndex>
DecibelGainTable<kCentreIndex>::DecibelGainTable(double exponentStep) {
    for (int i = 0; i < kSize; ++i) gains_[i] = std::pow(10.0, (i - kCentre) * exponentStep);
}

template <int kCentreIndex>
double DecibelGainTable<kCentreIndex>::AtPosition(double position) const noexcept {
    if (std::isnan(position)) return gains_[kCentre];
    return gains_[static_cast<int>(std::clamp(std::trunc(position), 0.0, kSize - 1.0))];
}

template class DecibelGainTable<18>;
template class DecibelGainTable<54>;

LevelGainTable::LevelGainTable() : DecibelGainTable(0.05) {}

double LevelGainTable::Gain(float levelDb) const noexcept {
    // trunc(L) + 18, not trunc(L + 18): -17.5 dB selects -17 dB.
    return AtPosition(std::trunc(levelDb) + kCentre);
}

FineLevelGainTable::FineLevelGainTable() : DecibelGainTable(0.016666666666666666) {}

double FineLevelGainTable::Gain(float levelDb) const noexcept {
    const float thirds = 3.0f * levelDb;
    // The centre is added before truncation: -17.5 dB gives -52.5 + 54 = 1.5, so entry 1, about
    // -17.67 dB.
    return AtPosition(static_cast<double>(thirds) + kCentre);
}

}  // namespace corvane::dsp
