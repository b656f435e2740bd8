/*
 * Shifts the stream by walking a buffer through a kernel that works on its own copy of the running
 * state, while the large rings and blocks are changed in place. A frame first moves the glide and
 * the carrier, then passes its channels through delay, convolver and feedback, and last advances
 * the convolver. That order matters, because both channels must see the same carrier angle and the
 * same convolver position.
 */
#include "freqslide_dsp.h"

#include <cmath>

#include "dsp/walk_buffer.h"
#include "dsp/zero_floats.h"

namespace corvane::freqslide {
namespace {

// pi as the control update takes it (not the full-precision value).
constexpr double kControlPi = 3.14159;
// A double, so the phase and step sums below are worked in double before they are cut to float.
constexpr double kControlTurn = 2.0 * kControlPi;

// The LFO phase after one glide update: wrapped once into about +-2 pi, then advanced by the
// period's worth of frames (44, although updates come every 45); a non-finite phase restarts.
float AdvanceLfoPhase(float phase, float lfoFreq, int period, float fs) noexcept {
    // One subtraction is enough for the row's range: at 100 Hz and 44100 Hz an update adds 100 x
    // 44 x 6.28318 / 44100 = 0.627, far less than a turn. As the wrap comes before the advance,
    // the result may stand slightly past a turn until the next update.
    if (phase > kControlTurn) phase = static_cast<float>(phase - kControlTurn);
    if (phase < -kControlTurn) phase = static_cast<float>(phase + kControlTurn);
    phase = static_cast<float>(phase + lfoFreq * period * kControlTurn / fs);
    return std::isfinite(phase) ? phase : 0.0f;
}

}  // namespace

// Lives for one buffer: it refers to the owner's memory, kernel and controls, but changes its own
// copy of the state, which has to be fetched through state() to survive.
class FreqslideKernel {
  public:
    FreqslideKernel(const FreqslideState& state, FreqslideMemory& memory,
                    const HilbertConvolution& convolution, const FreqslideControls& controls,
                    int sampleRate)
        : s_(state),
          memory_(memory),
          convolution_(convolution),
          controls_(controls),
          fs_(static_cast<float>(sampleRate)) {}

    float Mono(float x) {
        BeginFrame();
        const float y = Channel(0, x);
        EndFrame();
        return y;
    }

    // One BeginFrame and one EndFrame serve both channels; running Mono twice instead would turn
    // the carrier twice a frame and double the shift.
    void Stereo(float& left, float& right) {
        BeginFrame();
        left = Channel(0, left);
        right = Channel(1, right);
        EndFrame();
    }

    const FreqslideState& state() const { return s_; }

  private:
    void BeginFrame() {
        // The update precedes the turn, so a new step already counts in this frame.
        if (s_.glide.smoother.Step()) Update(s_.glide);
        s_.phasor.Turn(s_.glide.step);
    }

    void Update(FreqslideGlide& g) {
        const FreqslideControls& c = controls_;
        g.lfoFreq = g.smoother.GlideFinite(g.lfoFreq, c.lfoFreqTarget.Load());
        g.lfoDepth = g.smoother.GlideFinite(g.lfoDepth, c.lfoDepthTarget.Load());
        g.feedback = g.smoother.GlideFinite(g.feedback, c.feedbackTarget.Load());
        g.baseFreq = g.smoother.GlideFinite(g.baseFreq, c.baseFreqTarget.Load());
        // Uses the frequency glided just above, and the sine below needs the phase that results.
        s_.lfoPhase = AdvanceLfoPhase(s_.lfoPhase, g.lfoFreq, g.smoother.period, fs_);
        const double lfo = g.lfoDepth * std::sin(s_.lfoPhase);
        // The carrier's angle per frame: a 50 Hz shift at 44100 Hz gives 50 x 6.28318 / 44100 =
        // 0.00712 radians. A negative sum turns it backwards.
        g.step = dsp::PhasorStepFor((g.baseFreq + lfo) * kControlTurn / fs_);
        s_.phasor.Renormalise();
    }

    // One channel's frame; `lane` is also its ring and its lane of the blocks.
    float Channel(int lane, float x) {
        // Feeds back this lane's output of the frame before, so lastOutput must not be replaced
        // until y is known.
        float fed = x + s_.glide.feedback * s_.lastOutput[lane];
        if (!std::isfinite(fed)) fed = 0.0f;
        float* const ring = memory_.rings[lane].data();
        int& write = s_.ringWrite[lane];
        ring[write] = fed;
        // Stepping on after the store leaves `write` at the oldest sample: after a store at place
        // 0, place 1 holds the input of 1280 frames ago.
        if (++write == kRingLength) write = 0;
        const float delayed = ring[write];
        const float y =
            s_.convolver.Read(memory_.blocks, lane) * s_.phasor.c + delayed * s_.phasor.s;
        s_.lastOutput[lane] = y;
        s_.convolver.Write(memory_.blocks, lane, fed);
        return y;
    }

    void EndFrame() {
        using Completed = dsp::OverlapAddConvolver::Completed;
        // Runs after the channels, since a block may be convolved only when both lanes have
        // written their last sample to it.
        const Completed completed = s_.convolver.Advance();
        if (completed == Completed::kNone) return;
        // A mono stream leaves the right lane at 0, which convolves to 0.
        auto& block = completed == Completed::kA ? memory_.blocks.a : memory_.blocks.b;
        dsp::ConvolveBlock(block.data(), convolution_.kernel, convolution_.fft);
    }

    FreqslideState s_;
    FreqslideMemory& memory_;
    const HilbertConvolution& convolution_;
    const FreqslideControls& controls_;
    const float fs_;
};

// The rings have no initial values of their own, so they must be cleared before the first buffer
// reads them.
FreqslideDsp::FreqslideDsp() noexcept { Reset(); }

void FreqslideDsp::Reset() noexcept {
    memory_.blocks.a.fill(dsp::StereoSample{});
    memory_.blocks.b.fill(dsp::StereoSample{});
    for (auto& ring : memory_.rings) dsp::ZeroFloats(ring.data(), kRingCapacity);
    // Write places, convolver position and cleared memory go back together, which keeps the two
    // paths aligned. The glide stays, so the restarted carrier goes on with its present step.
    state_.ringWrite = {};
    state_.lastOutput = {};
    state_.convolver.Rewind();
    state_.phasor = {};
    state_.lfoPhase = 0;
}

void FreqslideDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    // Building the kernel anew for a buffer is what lets a rate from Prepare take effect.
    dsp::WalkBuffer(state_, FreqslideKernel(state_, memory_, convolution_, controls_, sampleRate_),
                    data, length, layout, gainL, gainR, kFrameLoop);
}

}  // namespace corvane::freqslide
