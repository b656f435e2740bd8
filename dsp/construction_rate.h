// The rate every effect's processing is designed at until a stream format gives it its own: the
// filter's constructor's rate, and the one a design falls back to for a malformed rate.
#pragma once

namespace corvane::dsp {

inline constexpr int kConstructionRate = 44100;

}  // namespace corvane::dsp
