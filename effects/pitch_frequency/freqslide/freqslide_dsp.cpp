#include "freqslide_dsp.h"

#include <cmath>

#include "dsp/zero_floats.h"

namespace corvane::freqslide {
namespace {

// pi as the control update takes it (not the full-precision value).
constexpr double kControlPi = 3.14159;
constexpr double kControlTurn = 2.0 * kControlPi;

// The LFO phase after one glide update: wrapped once into about +-2 pi, then advanced by the
// period's worth of frames (44, although updates come every 45); a non-finite phase restarts.
float AdvanceLfoPhase(float phase, float lfoFreq, int period, float fs) noexcept {
    if (phase > kControlTurn) phase = static_cast<float>(phase - kControlTurn);
    if (phase < -kControlTurn) phase = static_cast<float>(phase + kControlTurn);
    phase = static_cast<float>(phase + lfoFreq * period * kControlTurn / fs);
    return std::isfinite(phase) ? phase : 0.0f;
}

}  // namespace

class FreqslideKernel {
  public:
    explicit FreqslideKernel(FreqslideDsp& dsp)
        : d_(dsp), fs_(static_cast<float>(dsp.sampleRate_)) {}

    float Mono(float x) {
        BeginFrame();
        const float y = Channel(d_.channels_[0], 0, x);
        EndFrame();
        return y;
    }

    void Stereo(float& left, float& right) {
        BeginFrame();
        left = Channel(d_.channels_[0], 0, left);
        right = Channel(d_.channels_[1], 1, right);
        EndFrame();
    }

  private:
    void BeginFrame() {
        FreqslideGlide& g = d_.glide_;
        if (g.smoother.Step()) Update(g);
        d_.phasor_.Turn(g.step);
    }

    void Update(FreqslideGlide& g) {
        const FreqslideControls& c = d_.controls_;
        g.lfoFreq = g.smoother.GlideFinite(g.lfoFreq, c.lfoFreqTarget.Load());
        g.lfoDepth = g.smoother.GlideFinite(g.lfoDepth, c.lfoDepthTarget.Load());
        g.feedback = g.smoother.GlideFinite(g.feedback, c.feedbackTarget.Load());
        g.baseFreq = g.smoother.GlideFinite(g.baseFreq, c.baseFreqTarget.Load());
        d_.lfoPhase_ = AdvanceLfoPhase(d_.lfoPhase_, g.lfoFreq, g.smoother.period, fs_);
        const double lfo = g.lfoDepth * std::sin(d_.lfoPhase_);
        g.step = dsp::PhasorStepFor((g.baseFreq + lfo) * kControlTurn / fs_);
        d_.phasor_.Renormalise();
    }

    float Channel(FreqslideChannel& ch, int lane, float x) const {
        float fed = x + d_.glide_.feedback * ch.lastOutput;
        if (!std::isfinite(fed)) fed = 0.0f;
        ch.ring[ch.ringWrite] = fed;
        if (++ch.ringWrite == kRingLength) ch.ringWrite = 0;
        const float delayed = ch.ring[ch.ringWrite];
        const float y =
            d_.convolver_.Read(d_.blocks_, lane) * d_.phasor_.c + delayed * d_.phasor_.s;
        ch.lastOutput = y;
        d_.convolver_.Write(d_.blocks_, lane, fed);
        return y;
    }

    void EndFrame() { d_.Convolve(d_.convolver_.Advance()); }

    FreqslideDsp& d_;
    const float fs_;
};

FreqslideDsp::FreqslideDsp() noexcept : kernel_(fft_) { Reset(); }

void FreqslideDsp::Reset() noexcept {
    blocks_.a.fill(dsp::StereoSample{});
    blocks_.b.fill(dsp::StereoSample{});
    for (FreqslideChannel& ch : channels_) {
        dsp::ZeroFloats(ch.ring.data(), kRingCapacity);
        ch.ringWrite = 0;
        ch.lastOutput = 0;
    }
    convolver_.Rewind();
    phasor_ = {};
    lfoPhase_ = 0;
}

void FreqslideDsp::Convolve(dsp::OverlapAddConvolver::Completed completed) noexcept {
    using Completed = dsp::OverlapAddConvolver::Completed;
    if (completed == Completed::kNone) return;
    // A mono stream leaves the right lane at 0, which convolves to 0.
    dsp::ConvolveBlock(completed == Completed::kA ? blocks_.a.data() : blocks_.b.data(), kernel_,
                       fft_);
}

void FreqslideDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    FreqslideKernel kernel(*this);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, kFrameLoop);
}

}  // namespace corvane::freqslide
