/*
 * Allocates the ring's floats zeroed and without throwing, and clears them again only when that
 * allocation succeeded.
 */
#include "stereo_delay_ring.h"

#include <new>

#include "dsp/zero_floats.h"

namespace corvane::dsp {

StereoDelayRing::StereoDelayRing() noexcept : frames_(new (std::nothrow) float[2 * kFrames]()) {}

void StereoDelayRing::Clear() noexcept {
    if (frames_) ZeroFloats(frames_.get(), 2 * kFrames);
}

}  // namespace corvane::dsp
