// A delay ring of interleaved float frames with one read tap a whole number of frames behind the
// write position, whose delay changes by crossfades instead of jumps. A new delay becomes the
// target; each step fades the tap, with equal-power sine and cosine weights over at least 4096
// frames, to a destination halfway to the target, until the destination stands on the target
// (then a hold of 1024 frames). A delay of 0 (or a request that is NaN or not above 0) takes
// effect at once, one frame behind. A request waiting for the countdown plays the read tap alone;
// only a running step crossfades, so the tap's level never moves.
//
// Threads: Ask runs on the setter's thread; it writes one request word that only it writes, and
// the streaming thread takes the request up at the start of the next buffer (a Reset drops it,
// since the reset's own delay already carries it). Everything else belongs to the streaming
// thread: a Cursor copies the ring's fields for one buffer and stores them back at its end.
//
// Bounds: the ring length is held within kShortestRing .. capacity and kept a whole number of
// stereo frames; every delay is held within 0 .. the ring's frames at the buffer's channel count,
// and both taps read at least one frame back, so no position leaves the ring.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>

namespace corvane::dsp {

class CrossfadeDelayRing {
  public:
    static constexpr long kShortestRing = 4;
    static constexpr std::int32_t kFirstStepLength = 2048;
    static constexpr std::int32_t kHoldLength = 1024;
    static constexpr std::int32_t kShortestStep = 4096;

    // Allocates and zeroes `capacity` floats once; the ring starts idle with `ringFloats` in use
    // and both taps `initialDelay` frames back.
    CrossfadeDelayRing(long capacity, long ringFloats, float initialDelay) noexcept;

    bool HasMemory() const noexcept { return buffer_ != nullptr; }
    long capacity() const noexcept { return capacity_; }

    // Setter side: the delay to move to, in frames. NaN or not above 0 means "zero now".
    void Ask(float frames) noexcept;

    // Streaming side (and StartStreaming): clear `ringFloats` floats (held to the capacity), idle
    // at `delay` frames, drop any pending request.
    void Reset(long ringFloats, float delay) noexcept;

    // The fields a buffer works on, also what tests observe between buffers.
    struct Fields {
        std::int32_t writePosition = 0;
        std::int32_t ringLength = 0;
        float target = 0;
        float readDelay = 0;
        float destination = 0;
        std::int32_t stepLength = kFirstStepLength;
        std::int32_t countdown = 0;
        // A step's crossfade is running (set when it begins, cleared by the finish and the idle
        // reload, and by a zero request).
        bool stepping = false;
    };
    const Fields& fields() const noexcept { return fields_; }

    // One buffer's walk over the ring: construct at the buffer's start (takes up a request),
    // then per frame Next, the taps, and one Write; the destructor stores the fields back.
    class Cursor {
      public:
        Cursor(CrossfadeDelayRing& ring, int channels) noexcept;
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        // Steps the countdown and the crossfade for this frame.
        void Next() noexcept;
        // This buffer's working fields (the destination as the buffer began).
        const Fields& fields() const noexcept { return f_; }
        // The tap of channel `channel` (0 or 1) for this frame.
        float Tap(int channel) const noexcept {
            const float held = base_[read_ + channel];
            if (!f_.stepping) return held;
            return sine_ * base_[destination_ + channel] + cosine_ * held;
        }
        // Stores this frame's values (`right` only in stereo) and advances one frame.
        void Write(float left, float right = 0.0f) noexcept {
            base_[f_.writePosition] = left;
            if (channels_ == 2) base_[f_.writePosition + 1] = right;
            f_.writePosition += channels_;
            if (f_.writePosition >= f_.ringLength) f_.writePosition = 0;
        }

      private:
        long BehindWrite(double delay) const noexcept;

        CrossfadeDelayRing& ring_;
        Fields f_;
        float* const base_;
        const int channels_;
        const float frames_;
        // Carried in double within the buffer so that the halving can close the last fraction;
        // rounded to a float when stored back.
        double destination_d_;
        float increment_;
        long read_ = 0;
        long destination_ = 0;
        float sine_ = 0;
        float cosine_ = 1;
    };

  private:
    static constexpr float kHalving = 0.5f;

    std::unique_ptr<float[]> buffer_;
    const long capacity_;
    Fields fields_;
    // Serial in the high half, the request's float bits in the low half: a repeated request of
    // the same delay is still a new request.
    std::atomic<std::uint64_t> request_{0};
    std::uint32_t takenSerial_ = 0;
    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
};

// Inline: the per-frame path of every delay on the ring.
inline long CrossfadeDelayRing::Cursor::BehindWrite(double delay) const noexcept {
    // delay lies within 1 .. frames_, so one wrap brings the position into the ring.
    const long position = f_.writePosition - static_cast<long>(delay) * channels_;
    return position < 0 ? position + f_.ringLength : position;
}

inline void CrossfadeDelayRing::Cursor::Next() noexcept {
    if (f_.countdown > 0) {
        --f_.countdown;
    } else if (f_.target == 0.0f) {
        f_.countdown = f_.stepLength;
        f_.stepping = false;
    } else {
        f_.readDelay = static_cast<float>(destination_d_);
        const double remaining = f_.target - destination_d_;
        if (remaining == 0.0) {
            f_.target = 0.0f;
            f_.stepLength = f_.countdown = CrossfadeDelayRing::kHoldLength;
            f_.stepping = false;
        } else {
            const float distance = static_cast<float>(remaining);
            destination_d_ += CrossfadeDelayRing::kHalving * distance;
            f_.stepLength = std::max(static_cast<std::int32_t>(std::fabs(distance)),
                                     CrossfadeDelayRing::kShortestStep);
            increment_ = 3.14159f * 0.5f / static_cast<float>(f_.stepLength);
            f_.countdown = f_.stepLength;
            f_.stepping = true;
        }
    }
    if (f_.readDelay < 1.0f) f_.readDelay = 1.0f;
    read_ = BehindWrite(f_.readDelay);
    if (f_.stepping) {
        // The destination tap takes the read tap's one-frame floor.
        destination_ = BehindWrite(std::max(destination_d_, 1.0));
        const float angle = increment_ * static_cast<float>(f_.stepLength - f_.countdown);
        sine_ = std::sin(angle);
        cosine_ = std::cos(angle);
    }
}

}  // namespace corvane::dsp
