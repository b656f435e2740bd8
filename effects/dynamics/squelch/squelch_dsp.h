// The noise gate's processing, sample by sample with no delay. The detector d is |x| in mono and
// |(L + R) / 2| in stereo. While open, the gain rises toward 1 with the attack coefficient a;
// every frame with d at or below the threshold T counts toward the hold time H = 50 ms, and the
// (H + 2)-th such frame in a row starts the closing, where the gain falls toward 0 with the
// release coefficient r. The first frame with d above T reopens the gate from the gain it had
// reached. T, a and r glide toward their targets every 45th frame (form A, k = 0.1).
//
// Use from the filter: the setters call controls() under the filter lock; Prepare follows the
// stream's rate; StartStreaming and a discontinuity call Reset; every buffer calls Process with
// the two level gains. The meter and the light read published().
#pragma once

#include <array>
#include <cstdint>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"
#include "time_coefficient.h"

namespace corvane::squelch {

// Written by the setters; the streaming thread reads each target at every glide update.
class SquelchControls {
  public:
    // The threshold target 10^(dB / 20).
    void SetThreshold(float db) noexcept;
    // BlockTimeCoef(ms, rate): one step per sample.
    void SetAttack(float ms) noexcept;
    void SetRelease(float ms) noexcept;
    // Re-derives the attack and release targets from the times last set; stores the rate the
    // hold time is counted at.
    void SetSampleRate(int sampleRate) noexcept;

    // The default block's values at 44100 Hz: -96 dB, 10 ms, 20 ms.
    SharedFloat thresholdTarget;
    dynamics::SampleTimeCoefficient attackTarget{10.0f, dsp::kConstructionRate};
    dynamics::SampleTimeCoefficient releaseTarget{20.0f, dsp::kConstructionRate};
    SharedInt sampleRate{dsp::kConstructionRate};

    SquelchControls() noexcept { SetThreshold(-96.0f); }
};

enum GateState : std::int32_t { kOpen = 0, kClosing = 1 };

// Owned by the streaming thread.
struct SquelchState {
    float threshold = 0.0f;
    float attack = 0.0f;
    float release = 0.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
    std::int32_t gate = kOpen;
    float openGain = 1.0f;
    float closingGain = 0.0f;
    // Frames at or below T while open, since d last exceeded T; it stops while closing.
    float holdCounter = 0.0f;
    float meanSquare = 0.0f;
};

// For the meter and the light, written after every buffer.
struct SquelchPublished {
    SharedFloat meanSquare{0.0f};
    SharedInt gateState{kOpen};
};

class SquelchDsp {
  public:
    // The value setters of the rows, in row order (Threshold, Attack, Release).
    static constexpr std::array<void (SquelchControls::*)(float) noexcept, 3> kRowSetters = {
        &SquelchControls::SetThreshold, &SquelchControls::SetAttack, &SquelchControls::SetRelease};

    SquelchDsp() noexcept;

    SquelchControls& controls() noexcept { return controls_; }
    const SquelchState& state() const noexcept { return state_; }
    const SquelchPublished& published() const noexcept { return published_; }

    void Prepare(int sampleRate) noexcept { controls_.SetSampleRate(sampleRate); }
    // Open with gain 1, meter 0; the working T, a, r go on gliding from where they stand.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

    // The meter's reading, -100..0 dB of mean square.
    int InputLevel() const noexcept;

  private:
    void Publish() noexcept;

    SquelchControls controls_;
    SquelchState state_;
    SquelchPublished published_;
};

}  // namespace corvane::squelch
