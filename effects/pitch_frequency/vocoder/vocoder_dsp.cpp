/*
 * Process runs a VocoderKernel over the buffer, which windows each stereo frame into two staggered
 * frame pairs and reads earlier results out of the same slots. A full pair goes through
 * CompletePair, where MatchBands reshapes the carrier spectrum between the transforms. Frames,
 * positions and band gains live in VocoderDsp, so they carry over from one buffer to the next,
 * whatever the buffer length.
 */
#include "vocoder_dsp.h"

#include <cfloat>
#include <cmath>

#include "dsp/finite.h"
#include "dsp/pedestal_window.h"
#include "dsp/zero_floats.h"

namespace corvane::vocoder {
namespace {

// pi / 2048, the synthesis window's angle step.
constexpr double kHalfTurnStep = 0.0015339807878856412;

// The weighted energy of each band: the sum of |X(k)|^2 over its bins (DC in band 0), in double,
// rounded to a float.
std::array<float, kBandCount> BandEnergies(const float* spectrum) noexcept {
    std::array<float, kBandCount> energies;
    int bin = kFirstBandBin;
    for (int b = 0; b < kBandCount; ++b) {
        double sum = b == 0 ? static_cast<double>(spectrum[0]) * spectrum[0] : 0.0;
        // The running bin is not reset between bands: band 0 takes bins 1 and 2, band 1 starts at
        // bin 3, and the last band ends at bin 1022.
        for (int end = bin + kVocoderBandTable[b].bins; bin < end; ++bin) {
            const double re = spectrum[bin];
            // Halfcomplex order keeps the real part of bin k at k and its imaginary part at 2048 -
            // k.
            const double im = spectrum[kFrameLength - bin];
            sum += re * re + im * im;
        }
        energies[b] = static_cast<float>(kVocoderBandTable[b].weight * sum);
    }
    return energies;
}

// sqrt(modulator / carrier) in double; a carrier below the smallest normal float is silence
// (gain 0), and a gain that no float holds is 0 as well.
float MatchedGain(float modulatorEnergy, float carrierEnergy) noexcept {
    // The negated comparison also turns a NaN energy into gain 0.
    if (!(carrierEnergy >= FLT_MIN)) return 0.0f;
    const auto g =
        static_cast<float>(std::sqrt(static_cast<double>(modulatorEnergy) / carrierEnergy));
    return std::isfinite(g) ? g : 0.0f;
}

}  // namespace

void VocoderControls::SetModulator(float percent) noexcept {
    crossFactor.Store(static_cast<float>(percent * 0.01));
}

void VocoderControls::SetArticulation(float percent) noexcept {
    const double rise = percent * 0.01;
    riseWeight.Store(static_cast<float>(rise));
    // Subtracting before rounding keeps the pair summing to 1 as closely as floats allow.
    holdWeight.Store(static_cast<float>(1.0 - rise));
}

void VocoderControls::SetMix(float percent) noexcept {
    mixFactor.Store(static_cast<float>(percent * 0.01));
}

void MatchBands(const float* modulator, float* carrier, std::array<float, kBandCount>& bandGains,
                BandFactors factors) noexcept {
    // Both energies are measured before the loop below starts to scale the carrier in place.
    const std::array<float, kBandCount> modulatorEnergy = BandEnergies(modulator);
    const std::array<float, kBandCount> carrierEnergy = BandEnergies(carrier);
    const float m = factors.mix;
    int bin = kFirstBandBin;
    for (int b = 0; b < kBandCount; ++b) {
        float g = MatchedGain(modulatorEnergy[b], carrierEnergy[b]);
        const float previous = bandGains[b];
        // Rises are smoothed; falls take effect at once.
        if (g > previous) g = factors.hold * previous + factors.rise * g;
        // The gain is stored before Mix is applied, so Mix never feeds back into the smoothing.
        // With previous 1, matched gain 3 and both weights 0.5, 2 is stored; Mix 0.5 then scales
        // the band by 1.5.
        bandGains[b] = g;
        const float t = (1.0f - m) + m * g;
        for (int end = bin + kVocoderBandTable[b].bins; bin < end; ++bin) {
            // One factor for the real and imaginary parts changes the magnitude of the bin and
            // keeps its phase.
            carrier[bin] *= t;
            carrier[kFrameLength - bin] *= t;
        }
    }
}

// The per-frame step of the frame loop. It holds only a reference to the VocoderDsp and the cross
// factor, which stays fixed for the buffer.
class VocoderKernel {
  public:
    VocoderKernel(VocoderDsp& dsp, float cross) : d_(dsp), cross_(cross), rest_(1.0f - cross) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        // Cross 0 takes the modulator from the left and the carrier from the right, 1 swaps them,
        // and 0.5 makes both the average of the two.
        const float modulator = right * cross_ + left * rest_;
        const float carrier = right * rest_ + left * cross_;
        FramePair& a = d_.pairA_;
        FramePair& b = d_.pairB_;
        const float* window = d_.analysisWindow_.data();
        a.modulator[a.position] = modulator * window[a.position];
        b.modulator[b.position] = modulator * window[b.position];
        // The slots still hold the last inverse transform, so they must be read before the new
        // carrier samples overwrite them.
        const float y = d_.synthesisWindow_[b.position] * b.carrier[b.position] +
                        d_.synthesisWindow_[a.position] * a.carrier[a.position];
        a.carrier[a.position] = carrier * window[a.position];
        b.carrier[b.position] = carrier * window[b.position];
        ++a.position;
        ++b.position;
        // The pairs stay half a frame apart, so at most one completes in a frame.
        if (a.position == kFrameLength) {
            a.position = 0;
            d_.CompletePair(a);
        } else if (b.position == kFrameLength) {
            b.position = 0;
            d_.CompletePair(b);
        }
        left = right = y;
    }

  private:
    VocoderDsp& d_;
    const float cross_;
    const float rest_;
};

VocoderDsp::VocoderDsp() noexcept {
    dsp::FillPedestalWindow<double>(analysisWindow_.data(), kFrameLength);
    for (int k = 0; k < kFrameLength; ++k) {
        const double s = std::sin(k * kHalfTurnStep);
        // Analysis times synthesis is sin^2(pi k / 2048). The other pair is 1024 samples away, a
        // quarter turn, so its product is cos^2 and the two sum to 1. The division needs a nonzero
        // analysis window, at k = 0 too.
        synthesisWindow_[k] = static_cast<float>(s * s / analysisWindow_[k]);
    }
    Reset();
}

void VocoderDsp::Reset() noexcept {
    for (FramePair* pair : {&pairA_, &pairB_}) {
        dsp::ZeroFloats(pair->modulator.data(), kFrameLength);
        dsp::ZeroFloats(pair->carrier.data(), kFrameLength);
    }
    dsp::ZeroFloats(bandGains_.data(), kBandCount);
    // Pair A completes first, after 1024 frames, with zeros in its first half; pair B follows 1024
    // frames later.
    pairA_.position = kHalfFrame;
    pairB_.position = 0;
}

// Works in place: the modulator is left as a spectrum, since new samples overwrite it before its
// next use, and only the carrier returns to samples.
void VocoderDsp::CompletePair(FramePair& pair) noexcept {
    fft_.Forward(pair.modulator.data());
    fft_.Forward(pair.carrier.data());
    const BandFactors factors{
        dsp::FiniteOr(controls_.mixFactor.Load(), kConstructionMix),
        dsp::FiniteOr(controls_.riseWeight.Load(), kConstructionRise),
        dsp::FiniteOr(controls_.holdWeight.Load(), kConstructionHold),
    };
    // Both pairs update the same band gains, so the rise smoothing advances once every 1024
    // frames.
    MatchBands(pair.modulator.data(), pair.carrier.data(), bandGains_, factors);
    fft_.Inverse(pair.carrier.data());
}

void VocoderDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    VocoderKernel kernel(*this, dsp::FiniteOr(controls_.crossFactor.Load(), kConstructionCross));
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, kFrameLoop);
}

}  // namespace corvane::vocoder
