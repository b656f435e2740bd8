// The windowed 512-frame block gain stage. Two buffers of 512 frames run half a block apart
// (A from frame 0, B from frame 256); every input frame is multiplied by the sin^2 window at each
// buffer's own position and written into both; when a buffer has taken in a whole block, the
// gain law turns the block's peak into one gain for that buffer and the whole buffer is scaled
// by it. Each output frame is the sum of the two scaled values that the new frame overwrites, so
// the stage delays the signal by exactly 512 frames, whatever the buffer split, and consecutive
// block gains crossfade through the window: with both gains g the output is g x the input of 512
// frames before. The first 512 frames after a reset are 0.
//
// One instance is fed either by both channels of a stereo stream (one peak over both) or by one
// mono channel; Envelope is the law's envelope type. The stage allocates nothing and is owned by
// the streaming thread; the window, positions, peaks, envelopes and current gains are readable.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp/block_gain_law.h"
#include "dsp/sin_squared_window.h"

namespace corvane::dsp {

template <class Envelope>
class BlockDynamics512 {
  public:
    explicit BlockDynamics512(double pi) noexcept : window_(pi) { Reset(); }

    // Both buffers cleared, A at frame 0 and B at frame 256, peaks and envelopes 0, gains 1.
    void Reset() noexcept {
        a_ = Half{};
        b_ = Half{};
        b_.position = kHalfBlockFrames;
    }

    template <BlockGainLaw<Envelope> Law>
    float Mono(float x, Law& law) noexcept {
        const float out = a_.samples[a_.position] + b_.samples[b_.position];
        Take(a_, a_.position, x);
        Take(b_, b_.position, x);
        Advance(1, law);
        return out;
    }

    template <BlockGainLaw<Envelope> Law>
    void Stereo(float& left, float& right, Law& law) noexcept {
        const int ia = 2 * a_.position;
        const int ib = 2 * b_.position;
        const float outL = a_.samples[ia] + b_.samples[ib];
        const float outR = a_.samples[ia + 1] + b_.samples[ib + 1];
        Take(a_, ia, left);
        Take(b_, ib, left);
        Take(a_, ia + 1, right);
        Take(b_, ib + 1, right);
        Advance(2, law);
        left = outL;
        right = outR;
    }

    const SinSquaredWindow& window() const noexcept { return window_; }
    // The frame (0..511) that the next input frame overwrites; it selects that frame's window.
    int position(BlockBuffer which) const noexcept { return half(which).position; }
    float peak(BlockBuffer which) const noexcept { return half(which).peak; }
    Envelope envelope(BlockBuffer which) const noexcept { return half(which).envelope; }
    // The gain of the buffer's last completed block.
    float gain(BlockBuffer which) const noexcept { return half(which).gain; }

  private:
    // 512 frames, interleaved in stereo; a mono stream uses the first 512 floats.
    static constexpr int kSamples = 2 * kBlockFrames;

    struct Half {
        std::array<float, kSamples> samples{};
        int position = 0;
        float peak = 0.0f;
        Envelope envelope{};
        float gain = 1.0f;
    };

    // One input sample into float `index` of the buffer, windowed at the buffer's frame.
    void Take(Half& h, int index, float x) noexcept {
        h.peak = std::max(h.peak, std::fabs(x));
        h.samples[index] = window_[h.position] * x;
    }

    template <class Law>
    void Advance(int channels, Law& law) noexcept {
        if (++a_.position == kBlockFrames) Complete(a_, BlockBuffer::kA, channels, law);
        if (++b_.position == kBlockFrames) Complete(b_, BlockBuffer::kB, channels, law);
    }

    template <class Law>
    void Complete(Half& h, BlockBuffer which, int channels, Law& law) noexcept {
        h.gain = law(which, h.peak, h.envelope);
        const int count = channels * kBlockFrames;
        for (int i = 0; i < count; ++i) h.samples[i] *= h.gain;
        h.peak = 0.0f;
        h.position = 0;
    }

    const Half& half(BlockBuffer which) const noexcept {
        return which == BlockBuffer::kA ? a_ : b_;
    }

    SinSquaredWindow window_;
    Half a_;
    Half b_;
};

}  // namespace corvane::dsp
