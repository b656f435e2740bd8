// One period of a waveform in a float table: the raised cosine that the modulation effects'
// low-frequency oscillators read, and the sine of the auto-pan and the ring modulator.
// Entry i holds shape(i x step) with step = 6.283185349 / n (that constant, not the exact 2 pi),
// computed once in double; each entry multiplies its own index by it, so no angle accumulates.
//   raised cosine: (1 - cos a) x 0.5, rising from 0 at entry 0 to 1 at entry n / 2
//   sine:          sin a
// A count of 0 or less writes nothing.
#pragma once

#include <array>

namespace corvane::dsp {

void FillRaisedCosineTable(float* table, int n) noexcept;
void FillSineTable(float* table, int n) noexcept;

// A table of N entries filled once, at construction, by Fill.
template <int N, void (*Fill)(float*, int) noexcept>
class PeriodTable {
    static_assert(N >= 2);

  public:
    static constexpr int kSize = N;

    PeriodTable() noexcept { Fill(entries_.data(), N); }

    const float* data() const noexcept { return entries_.data(); }
    float operator[](int index) const noexcept { return entries_[index]; }

  private:
    std::array<float, N> entries_;
};

template <int N>
using RaisedCosineTable = PeriodTable<N, FillRaisedCosineTable>;
template <int N>
using SineTable = PeriodTable<N, FillSineTable>;

}  // namespace corvane::dsp
