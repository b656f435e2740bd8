// The quasi-stereo widener's processing: the mid signal m = (L + R) / 2 goes into a delay ring,
// a fractional tap D samples behind (D gliding toward rate x Delay x 0.099) feeds a gliding
// Butterworth high-pass, and the filtered tap W, scaled by the depth, is added to the left and
// subtracted from the right, so that left + right is unchanged. Mono frames only receive their
// level.
//
// The ring is allocated once, by the constructor, for 192 kHz streams; the part in use is
// trunc(0.1 x rate) floats, held within 2 .. the capacity, and a tap further back than that
// wraps round the ring. Nothing is allocated after construction.
//
// Use from the filter: the setters store into controls() under the filter lock; StartStreaming
// and a discontinuity call ResetState with the current rate; every buffer calls
// UpdateCoefficients with the rate and then Process with the two level gains.
#pragma once

#include <cstdint>
#include <memory>

#include "dsp/butterworth_high_pass.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::widener {

inline constexpr int kHighestRingRate = 192000;
inline constexpr int kRingCapacity = kHighestRingRate / 10 + 2;
inline constexpr int kShortestRing = 2;

// The part of the ring in use at a rate: trunc(0.1 x rate) within 2 .. kRingCapacity.
int RingLength(int sampleRate) noexcept;
// The delay target in samples, rate x working delay x 0.099: at least 1 sample (NaN too) and
// at most kLongestDelay, so that it stays finite.
float DelayTarget(int sampleRate, float delayWorking) noexcept;
inline constexpr float kLongestDelay = 16777216.0f;

// Written by the filter's setters; the streaming thread reads each word whole: the depth at
// every glide update, the delay and the cut-off once per buffer.
struct WidenerControls {
    // Depth / 100.
    SharedFloat depthWorking{1.0f};
    // Delay / 100: 0.1 is 10 ms.
    SharedFloat delayWorking{0.1f};
    // LowCut / 6000.
    SharedFloat lowCutWorking{0.0f};

    void SetDepth(float percent) noexcept { depthWorking.Store(percent * 0.01f); }
    void SetDelay(float ms) noexcept { delayWorking.Store(ms * 0.01f); }
    void SetLowCut(float hz) noexcept { lowCutWorking.Store(hz / 6000.0f); }
};

// Owned by the streaming thread (and ResetState before streaming starts); the ring is apart.
struct WidenerState {
    // Filters the delayed tap.
    dsp::ButterworthHighPass highPass;
    float depth = 1.0f;
    float delayTarget = 0;
    float delay = 0;
    std::int32_t ringLength = 0;
    std::int32_t writePosition = 0;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class WidenerDsp {
  public:
    WidenerDsp() noexcept;

    WidenerControls& controls() noexcept { return controls_; }
    const WidenerState& state() const noexcept { return state_; }
    // False when the constructor could not allocate the ring; Process then leaves buffers alone.
    bool HasRing() const noexcept { return ring_ != nullptr; }

    // Coefficients and the smoothed design snap to the targets, the history and the ring clear
    // (the ring sized for this rate), the delay snaps to its target; the depth goes on gliding.
    void ResetState(int sampleRate) noexcept;
    // The delay target and the high-pass design for the working values at this rate.
    void UpdateCoefficients(int sampleRate) noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    WidenerControls controls_;
    WidenerState state_;
    std::unique_ptr<float[]> ring_;
};

}  // namespace corvane::widener
