// Output-level gains in decibel steps, looked up once per buffer from a channel's level in dB.
// LevelGainTable: -18..+18 dB in 1-dB steps, the level truncated toward zero.
// FineLevelGainTable: -18..+18 dB in 1/3-dB steps, index trunc(3 x level + 54).
// A level beyond either end of the table, an infinity included, takes that end; NaN counts as
// 0 dB.
#pragma once

#include <array>

namespace corvane::dsp {

// Entry i = 10^((i - kCentre) x exponentStep); entry kCentre is 0 dB.
template <int kCentreIndex>
class DecibelGainTable {
  public:
    static constexpr int kCentre = kCentreIndex;
    static constexpr int kSize = 2 * kCentre + 1;

    double operator[](int index) const noexcept { return gains_[index]; }

  protected:
    explicit DecibelGainTable(double exponentStep);
    // The entry at trunc(position), positions past either end taking that end.
    double AtPosition(double position) const noexcept;

  private:
    std::array<double, kSize> gains_;
};

class LevelGainTable : public DecibelGainTable<18> {
  public:
    LevelGainTable();
    double Gain(float levelDb) const noexcept;
};

class FineLevelGainTable : public DecibelGainTable<54> {
  public:
    FineLevelGainTable();
    double Gain(float levelDb) const noexcept;
};

}  // namespace corvane::dsp
