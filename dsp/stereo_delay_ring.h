// The delay line of the chorus, flanger and vibrato: 32768 interleaved stereo frames (65536
// floats), one frame written per sample and read at fractional delays behind it. A mono stream
// uses only the left slots.
//
// Per sample: fixed taps are read before the write, then Write, then the fractional taps, then
// Advance. A tap at delay d (frames) interpolates between the frames k = trunc(d) and k + 1
// behind the frame just written: d = 0 returns the value just written, d = 0.5 the mean of it
// and the frame before. The delay is held within [0, kLongestTap] (NaN as 0), so no tap
// reaches the frame being written or leaves the ring, whatever a parameter asks for.
//
// The ring is allocated once, by the constructor, and cleared; Clear (a reset) zeroes every
// float and keeps the write position where it is.
#pragma once

#include <memory>

namespace corvane::dsp {

class StereoDelayRing {
  public:
    static constexpr int kFrames = 32768;
    static constexpr float kLongestTap = 32766.998f;

    StereoDelayRing() noexcept;

    // False when the constructor could not allocate; nothing else may then be called.
    bool HasMemory() const noexcept { return frames_ != nullptr; }
    void Clear() noexcept;

    // The value `framesBehind` whole frames behind the write position, 0 <= framesBehind <
    // kFrames; read before the current frame is written.
    float FixedTap(int framesBehind, int channel) const noexcept {
        return frames_[2 * ((write_ - framesBehind) & kMask) + channel];
    }
    void Write(int channel, float value) noexcept { frames_[2 * write_ + channel] = value; }
    float Tap(float delay, int channel) const noexcept {
        if (!(delay >= 0.0f)) {
            delay = 0.0f;
        } else if (delay > kLongestTap) {
            delay = kLongestTap;
        }
        const int whole = static_cast<int>(delay);
        const float frac = delay - static_cast<float>(whole);
        const int newer = (write_ - whole) & kMask;
        const int older = (newer - 1) & kMask;
        const float a = frames_[2 * newer + channel];
        return a + frac * (frames_[2 * older + channel] - a);
    }
    void Advance() noexcept { write_ = (write_ + 1) & kMask; }

    int writeFrame() const noexcept { return write_; }

  private:
    static constexpr int kMask = kFrames - 1;

    std::unique_ptr<float[]> frames_;
    int write_ = 0;
};

}  // namespace corvane::dsp
