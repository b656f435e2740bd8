/*
 * Sets up the ring, hands delay requests across threads and opens and closes each buffer's walk.
 * Ask packs a request into one atomic word; the next Cursor unpacks it into its own copy of the
 * fields, limits the delays to the ring, and its destructor writes the copy back.
 */
#include "dsp/crossfade_delay_ring.h"

#include <algorithm>
#include <bit>
#include <new>

#include "dsp/zero_floats.h"

namespace corvane::dsp {
namespace {

// A ring length within the bounds, a whole number of stereo frames.
std::int32_t HeldRingLength(long ringFloats, long capacity) noexcept {
    const long held = std::clamp(ringFloats, CrossfadeDelayRing::kShortestRing, capacity);
    // Clearing the lowest bit rounds down to an even count, 4411 to 4410, so the result never
    // exceeds the capacity.
    return static_cast<std::int32_t>(held & ~1L);
}

// A delay within 0 .. frames; NaN and anything not above 0 give 0.
float HeldDelay(float delay, float frames) noexcept {
    if (!(delay > 0.0f)) return 0.0f;
    return std::min(delay, frames);
}

}  // namespace

// A failed allocation leaves the buffer null instead of throwing; check HasMemory before a Cursor
// touches frames.
CrossfadeDelayRing::CrossfadeDelayRing(long capacity, long ringFloats, float initialDelay) noexcept
    : buffer_(new (std::nothrow) float[std::max(capacity, kShortestRing)]()),
      capacity_(std::max(capacity, kShortestRing)) {
    fields_.ringLength = HeldRingLength(ringFloats, capacity_);
    fields_.readDelay = fields_.destination =
        HeldDelay(initialDelay, static_cast<float>(fields_.ringLength));
}

void CrossfadeDelayRing::Ask(float frames) noexcept {
    // Load and store need no read-modify-write because a single thread asks, and relaxed order
    // suffices because the word carries the whole request.
    const std::uint64_t serial = (request_.load(std::memory_order_relaxed) >> 32) + 1;
    request_.store(serial << 32 | std::bit_cast<std::uint32_t>(frames), std::memory_order_relaxed);
}

void CrossfadeDelayRing::Reset(long ringFloats, float delay) noexcept {
    fields_ = Fields{};
    fields_.ringLength = HeldRingLength(ringFloats, capacity_);
    ZeroFloats(buffer_.get(), fields_.ringLength);
    fields_.readDelay = fields_.destination =
        HeldDelay(delay, static_cast<float>(fields_.ringLength));
    takenSerial_ = static_cast<std::uint32_t>(request_.load(std::memory_order_relaxed) >> 32);
}

CrossfadeDelayRing::Cursor::Cursor(CrossfadeDelayRing& ring, int channels) noexcept
    : ring_(ring),
      f_(ring.fields_),
      base_(ring.buffer_.get()),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<float>(f_.ringLength / channels_)) {
    // A change of channel count without a reset restarts the walk on a frame boundary.
    if (f_.writePosition % channels_ != 0 || f_.writePosition + channels_ > f_.ringLength) {
        // A mono walk left at float 5 would swap left and right in stereo, so it restarts at 0.
        f_.writePosition = 0;
    }
    const std::uint64_t word = ring.request_.load(std::memory_order_relaxed);
    const auto serial = static_cast<std::uint32_t>(word >> 32);
    if (serial != ring.takenSerial_) {
        ring.takenSerial_ = serial;
        const float asked = std::bit_cast<float>(static_cast<std::uint32_t>(word));
        if (asked > 0.0f) {
            // The countdown is left alone, so a running step finishes its fade before Next turns
            // to this target.
            f_.target = asked;
        } else {
            f_.target = 0.0f;
            f_.readDelay = 0.0f;
            f_.stepping = false;
        }
    }
    // Held to this channel count's frames, so that every tap lies within one ring length.
    f_.target = std::min(f_.target, frames_);
    f_.readDelay = std::min(f_.readDelay, frames_);
    f_.destination = std::min(f_.destination, frames_);
    destination_d_ = f_.destination;
    // Rebuilt from the stored step length, so a fade spanning buffers resumes where it was: 1024
    // frames into 4096 the angle is about 0.393.
    increment_ = 1.57079635f / static_cast<float>(f_.stepLength);
}

CrossfadeDelayRing::Cursor::~Cursor() {
    f_.destination = static_cast<float>(destination_d_);
    // The whole copy replaces the ring's fields, so a Reset during the Cursor's life would be
    // lost; reset between buffers.
    ring_.fields_ = f_;
}

}  // namespace corvane::dsp
