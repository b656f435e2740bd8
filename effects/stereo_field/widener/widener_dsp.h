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
// The processing lifecycle every effect follows (see EffectFilter): the setters call controls()
// under the filter lock, Prepare gives the effective rate, Reset runs at StartStreaming and every
// discontinuity, BeginBuffer takes the delay target and the high-pass design for the buffer,
// Process walks it with the two level gains.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "dsp/butterworth_high_pass.h"
#include "dsp/construction_rate.h"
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

// The setters' side, under the filter lock: the working values and what they give at the
// current rate (the delay target in samples, the high-pass design, the ring length in use). The
// streaming thread reads the shared words whole: the depth at every glide update, the delay
// target and the design once per buffer, the ring length at a reset.
class WidenerControls {
  public:
    WidenerControls() noexcept { Prepare(dsp::kConstructionRate); }

    void SetDepth(float percent) noexcept { depthWorking_.Store(percent * 0.01f); }
    void SetDelay(float ms) noexcept {
        delayWorking_ = ms * 0.01f;
        delayTarget_.Store(DelayTarget(rate_, delayWorking_));
    }
    void SetLowCut(float hz) noexcept {
        lowCutWorking_ = hz / 6000.0f;
        highPassTarget_.Store(dsp::ButterworthCutBelow(lowCutWorking_ * 6000.0f, rate_));
    }
    void Prepare(int sampleRate) noexcept {
        rate_ = sampleRate;
        ringLength_.Store(RingLength(sampleRate));
        delayTarget_.Store(DelayTarget(rate_, delayWorking_));
        highPassTarget_.Store(dsp::ButterworthCutBelow(lowCutWorking_ * 6000.0f, rate_));
    }

    float depthWorking() const noexcept { return depthWorking_.Load(); }
    float delayTarget() const noexcept { return delayTarget_.Load(); }
    dsp::ButterworthDesign highPassTarget() const noexcept { return highPassTarget_.Load(); }
    std::int32_t ringLength() const noexcept { return ringLength_.Load(); }

  private:
    // Delay / 100: 0.1 is 10 ms.
    float delayWorking_ = 0.1f;
    // LowCut / 6000.
    float lowCutWorking_ = 0.0f;
    int rate_ = dsp::kConstructionRate;
    // Depth / 100.
    SharedFloat depthWorking_{1.0f};
    SharedFloat delayTarget_;
    dsp::SharedButterworthDesign highPassTarget_;
    SharedInt ringLength_;
};

// Owned by the streaming thread (and Reset before streaming starts); the ring is apart.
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

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {
        &WidenerControls::SetDepth, &WidenerControls::SetDelay, &WidenerControls::SetLowCut};

    WidenerControls& controls() noexcept { return controls_; }
    const WidenerState& state() const noexcept { return state_; }
    // False when the constructor could not allocate the ring; Process then leaves buffers alone.
    bool HasMemory() const noexcept { return ring_ != nullptr; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Coefficients and the smoothed design snap to the design last taken, the history and the
    // ring clear (the ring sized for the current rate), the delay snaps to its current target;
    // the depth goes on gliding.
    void Reset() noexcept;
    // The delay and the high-pass glide toward the targets in force when their buffer began.
    void BeginBuffer() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    WidenerControls controls_;
    WidenerState state_;
    std::unique_ptr<float[]> ring_;
};

}  // namespace corvane::widener
