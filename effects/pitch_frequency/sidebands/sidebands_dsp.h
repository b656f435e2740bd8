// The ring modulator's processing: every frame is multiplied by m = c x mix + (1 - mix), c a
// sine carrier read from a 1024-entry table (one carrier for both channels). A second table
// oscillator, the LFO, sweeps the carrier's step between (1 - depth) and (1 + depth) times its
// base while the depth target is above 0. The four values glide every 45 frames (k 0.5); at rest
// the carrier steps 1024 x Frequency / fs and the LFO 1024 x LFORate / fs table places a frame.
//
// RingOscillator: the value at phase p interpolates t[trunc p] toward the next entry, and
// p = 1023 exactly reads t[0]; phases wrap with the period 1023 (never interpolating from
// t[1023] back to t[0]), by repeated subtraction or addition for a few passes and then exactly
// in double, so that no step hangs the wrap; a non-finite phase restarts at 0.
#pragma once

#include <array>

#include <atomic>

#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/period_table.h"
#include "dsp/shared_word.h"

namespace corvane::sidebands {

inline constexpr int kTableSize = 1024;
inline constexpr int kWrapPeriod = kTableSize - 1;
inline constexpr dsp::FrameLoopSettings kFrameLoop{};

using RingTable = dsp::SineTable<kTableSize>;

// The RingOscillator's value at a phase within [0, 1023].
float RingOscillatorValue(const RingTable& table, float phase) noexcept;
// A phase after its step, back within [0, 1023].
float WrapRingPhase(float phase) noexcept;

// Written by the setters. The streaming thread reads the targets at every glide update, the
// depth target at every frame, and takes the LFO restart request at the next buffer start.
struct SidebandsControls {
    // Frequency / 20000.
    SharedFloat carrierTarget{0.1f};
    // Mix / 100.
    SharedFloat mixTarget{0.5f};
    // LFORate / 100.
    SharedFloat rateTarget{0.1f};
    // LFODepth / 100.
    SharedFloat depthTarget{0.5f};
    std::atomic<bool> lfoRestart{false};

    void SetFrequency(float hz) noexcept { carrierTarget.Store(hz * 0.00005f); }
    void SetMix(float percent) noexcept { mixTarget.Store(percent * 0.01f); }
    // Both LFO setters restart the LFO at phase 0.
    void SetLFORate(float hz) noexcept {
        rateTarget.Store(hz * 0.01f);
        lfoRestart.store(true, std::memory_order_relaxed);
    }
    void SetLFODepth(float percent) noexcept {
        depthTarget.Store(percent * 0.01f);
        lfoRestart.store(true, std::memory_order_relaxed);
    }
};

// Owned by the streaming thread; nothing resets it.
struct SidebandsState {
    float carrier = 0.1f;
    float mix = 0.5f;
    float rate = 0.1f;
    float depth = 0.5f;
    float dry = 0.5f;
    float carrierPhase = 0;
    float lfoPhase = 0;
    float carrierIncrement = 0;
    float lfoIncrement = 0;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.5f, 0.5f};
};

class SidebandsDsp {
  public:
    SidebandsDsp() noexcept = default;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {
        &SidebandsControls::SetFrequency, &SidebandsControls::SetMix,
        &SidebandsControls::SetLFORate, &SidebandsControls::SetLFODepth};

    SidebandsControls& controls() noexcept { return controls_; }
    const SidebandsState& state() const noexcept { return state_; }

    // The increments follow the new rate at the next glide update.
    void Prepare(int sampleRate) noexcept { sampleRate_ = sampleRate; }
    // A discontinuity leaves the phases, the glide and the increments as they are.
    void Reset() noexcept {}
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    SidebandsControls controls_;
    SidebandsState state_;
    RingTable table_;
    int sampleRate_ = 44100;
};

}  // namespace corvane::sidebands
