// The vocoder's processing: the two input channels make a modulator and a carrier (Modulator 0:
// the left input modulates the right), each cut into 2048-sample frames overlapping by half
// (pair A half a frame ahead of pair B) under the pedestal analysis window. When a pair's frames
// fill, both are transformed, every band of the carrier's spectrum is scaled toward the
// modulator's band energy (MatchBands), and the carrier is transformed back; the synthesis window
// sin^2 / analysis window makes the overlapping halves add up to the signal. The one result goes
// to both channels, 2048 frames late; the first 1024 frames after a reset are silent. A mono
// stream only receives its level.
//
// A band gain may fall at once but rises by Articulation: g := hold x previous + rise x g. A band
// whose carrier energy is below the smallest normal float counts as silent (gain 0), so the
// denormal offset's trace in a silent carrier is never divided into.
#pragma once

#include <array>

#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"
#include "dsp/split_radix_real_fft.h"
#include "vocoder_band_table.h"

namespace corvane::vocoder {

inline constexpr int kFrameLength = 2048;
inline constexpr int kHalfFrame = kFrameLength / 2;
inline constexpr dsp::FrameLoopSettings kFrameLoop{
    dsp::LevelPlacement::kAtInput, dsp::kDefaultOutputScale, dsp::kDefaultDenormalOffset};

// The factors a non-finite value (from a stream) stands for.
inline constexpr float kConstructionCross = 0.0f;
inline constexpr float kConstructionRise = 0.5f;
inline constexpr float kConstructionHold = 0.5f;
inline constexpr float kConstructionMix = 1.0f;

// Written by the setters; Process reads the cross factor once per buffer, MatchBands the other
// three once per completed pair.
struct VocoderControls {
    // Modulator / 100: the right input's share of the modulator and the left's of the carrier.
    SharedFloat crossFactor{kConstructionCross};
    // Articulation / 100 and 1 - that, both from the unrounded product.
    SharedFloat riseWeight{kConstructionRise};
    SharedFloat holdWeight{kConstructionHold};
    // Mix / 100: the matched gain's share of each band's gain.
    SharedFloat mixFactor{kConstructionMix};

    void SetModulator(float percent) noexcept;
    void SetArticulation(float percent) noexcept;
    void SetMix(float percent) noexcept;
};

struct BandFactors {
    float mix;
    float rise;
    float hold;
};

// Scales each band of the carrier spectrum (halfcomplex, 2048 floats) toward the modulator's
// band energy and updates the band gains; the carrier's DC, bin 1023 and Nyquist stay.
void MatchBands(const float* modulator, float* carrier, std::array<float, kBandCount>& bandGains,
                BandFactors factors) noexcept;

// One modulator and one carrier frame and the position the next sample takes in both.
struct FramePair {
    std::array<float, kFrameLength> modulator;
    std::array<float, kFrameLength> carrier;
    int position;
};

class VocoderDsp {
  public:
    VocoderDsp() noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&VocoderControls::SetModulator,
                                               &VocoderControls::SetArticulation,
                                               &VocoderControls::SetMix};

    VocoderControls& controls() noexcept { return controls_; }
    const std::array<float, kBandCount>& bandGains() const noexcept { return bandGains_; }

    // The frames count samples, whatever the stream's rate.
    void Prepare(int) noexcept {}
    // Empty frames and band gains, pair A half a frame ahead; the weights stay the setter's.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    friend class VocoderKernel;
    void CompletePair(FramePair& pair) noexcept;

    VocoderControls controls_;
    dsp::SplitRadixRealFft<kFrameLength> fft_;
    std::array<float, kFrameLength> analysisWindow_;
    std::array<float, kFrameLength> synthesisWindow_;
    std::array<float, kBandCount> bandGains_;
    FramePair pairA_;
    FramePair pairB_;
};

}  // namespace corvane::vocoder
