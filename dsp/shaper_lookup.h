// Reading a waveshaper curve (dsp/shaper_tables.h) at a sample x by linear interpolation:
// position p = (x + 1) x 1023.5 in single precision, held within [0, 2046] (NaN at the top), read
// between entries trunc(p) and trunc(p) + 1. So only entries 0..2047 are read and every x from
// 1 - 1/1023.5 up reads entry 2046. In the gain form a sample beyond +-1 takes the gain that
// holds the shaped sample at the curve's end outputs, EndHigh = g_2047 and EndLow = -g_0.
#pragma once

namespace corvane::dsp {

class ShaperLookup {
  public:
    static constexpr float kPositionScale = 1023.5f;
    static constexpr float kTopPosition = 2046.0f;

    // curve: the first of the selected curve's entries (at least 2048 of them).
    explicit ShaperLookup(const float* curve) noexcept
        : curve_(curve), endHigh_(curve[2047]), endLow_(-curve[0]) {}

    // The interpolated table value: the shaped sample itself in the transfer form.
    float operator()(float x) const noexcept {
        float p = (x + 1.0f) * kPositionScale;
        if (!(p < kTopPosition)) p = kTopPosition;
        if (!(p > 0.0f)) p = 0.0f;
        // Truncation picks the entry below p whatever the rounding mode; for a whole p the
        // weight is 0 and the entry is read as it stands.
        const int i = static_cast<int>(p);
        const float below = curve_[i];
        return below + (curve_[i + 1] - below) * (p - static_cast<float>(i));
    }

    // The gain form's gain of x, the end outputs held beyond +-1.
    float Gain(float x) const noexcept {
        if (x > 1.0f) return endHigh_ / x;
        if (x < -1.0f) return endLow_ / x;
        return (*this)(x);
    }

    float EndHigh() const noexcept { return endHigh_; }
    float EndLow() const noexcept { return endLow_; }

  private:
    const float* curve_;
    float endHigh_;
    float endLow_;
};

}  // namespace corvane::dsp
