// The frequency shifter's processing, by the phasing method: the input plus the fed-back last
// output takes two paths of equal delay (1280 frames), the Hilbert FIR run as a block
// convolution (H) and a plain delay ring (xd); a quadrature carrier turning at the shift
// frequency mixes them as y = H cos(phi) + xd sin(phi), which moves every component up by the
// carrier's frequency (down when it is negative). The shift is BaseFreq plus a sine LFO of
// LFODepth Hz at LFOFreq Hz; the four values glide every 45 frames (k 0.1), and each glide
// update renormalises the carrier so that a steady shift keeps its level.
//
// A non-finite input or feedback sum enters the ring and the blocks as 0, so that it cannot
// stay there for good; the carrier's step comes from a finite shift only.
#pragma once

#include <array>

#include "dsp/control_smoother.h"
#include "dsp/hilbert_kernel.h"
#include "dsp/overlap_add_convolver.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/rotating_phasor.h"
#include "dsp/shared_word.h"

namespace corvane::freqslide {

inline constexpr double kDenormalOffset = 1e-19;
inline constexpr dsp::FrameLoopSettings kFrameLoop{dsp::LevelPlacement::kAtInput, 32768.0f,
                                                   kDenormalOffset};
// The direct path's ring: 1281 places, the delay 1280 frames (the kernel's centre tap).
inline constexpr int kRingLength = 1281;
inline constexpr int kRingCapacity = 2048;
inline constexpr int kPathDelay = kRingLength - 1;

// Written by the setters; the streaming thread reads each at every glide update.
struct FreqslideControls {
    SharedFloat lfoFreqTarget{0.001f};
    SharedFloat lfoDepthTarget{1.0f};
    SharedFloat feedbackTarget{0.5f};
    SharedFloat baseFreqTarget{0.5f};

    // Each value setter's target is the value plus the denormal offset (Feedback: its fraction).
    void SetLFOFreq(float hz) noexcept { lfoFreqTarget.Store(WithOffset(hz)); }
    void SetLFODepth(float hz) noexcept { lfoDepthTarget.Store(WithOffset(hz)); }
    void SetFeedback(float percent) noexcept {
        feedbackTarget.Store(static_cast<float>(percent * 0.01 + kDenormalOffset));
    }
    void SetBaseFreq(float hz) noexcept { baseFreqTarget.Store(WithOffset(hz)); }

    // v + 1e-19 as a float: v itself unless v is 0 or tiny.
    static float WithOffset(float v) noexcept { return static_cast<float>(v + kDenormalOffset); }
};

// The glided values and the carrier's step; kept across resets.
struct FreqslideGlide {
    float lfoFreq = 0.001f;
    float lfoDepth = 1.0f;
    float feedback = 0.5f;
    float baseFreq = 0.5f;
    dsp::PhasorStep step;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

// The streaming thread's state, copied into the kernel for a buffer and written back.
struct FreqslideState {
    FreqslideGlide glide;
    dsp::RotatingPhasor phasor;
    dsp::OverlapAddConvolver convolver;
    float lfoPhase = 0;
    // Per channel, left first.
    std::array<int, 2> ringWrite{};
    std::array<float, 2> lastOutput{};
};

// The long signal memory: both channels' blocks side by side (the left in lane 0), convolved
// together, and each channel's direct-path ring.
struct FreqslideMemory {
    dsp::StereoConvolverBlocks blocks;
    std::array<std::array<float, kRingCapacity>, 2> rings;
};

// The Hilbert kernel and the transform its block convolution runs on.
struct HilbertConvolution {
    dsp::HilbertFft fft;
    dsp::HilbertKernel kernel{fft};
};

class FreqslideDsp {
  public:
    FreqslideDsp() noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {
        &FreqslideControls::SetLFOFreq, &FreqslideControls::SetLFODepth,
        &FreqslideControls::SetFeedback, &FreqslideControls::SetBaseFreq};

    // The silence after a loud burst: its 50 % feedback round the 29 ms loop needs about two
    // seconds more to die away, and the 1e-19 offset against denormals, doubled by the feedback,
    // stays.
    static constexpr int kRingDownSeconds = 2;
    static constexpr float kSilenceFloor = 1e-18f;

    FreqslideControls& controls() noexcept { return controls_; }
    const FreqslideGlide& glide() const noexcept { return state_.glide; }
    const dsp::RotatingPhasor& phasor() const noexcept { return state_.phasor; }

    void Prepare(int sampleRate) noexcept { sampleRate_ = sampleRate; }
    // The signal state only: blocks, rings, positions, carrier, LFO phase, last outputs.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    FreqslideControls controls_;
    HilbertConvolution convolution_;
    FreqslideMemory memory_;
    FreqslideState state_;
    int sampleRate_ = 44100;
};

}  // namespace corvane::freqslide
