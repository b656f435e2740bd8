// Clears a run of floats (rings and work buffers); a count of 0 or less writes nothing.
#pragma once

namespace corvane::dsp {

void ZeroFloats(float* buffer, long count) noexcept;

}  // namespace corvane::dsp
