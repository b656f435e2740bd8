/*
 * Turns parameter values into a sweep design and runs the audio through allpass chains that follow
 * the sweep. The setters store their targets in shared words, and those that affect the sweep also
 * publish a restart. Process adopts a pending restart first, then walks the buffer with a
 * PhaserKernel that works on its own copy of the state. Inside the buffer the kernel glides toward
 * the targets only when the smoother is due, but filters and moves the sweep on every frame.
 */
#include "phaser_dsp.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "dsp/design_range.h"
#include "dsp/finite.h"
#include "dsp/walk_buffer.h"

namespace corvane::phaser {
namespace {

// NaN also ends at the fallback, because it fails base > 0. A baseCopy of 0.01 gives 100 Hz.
float DesignedBase(float baseCopy, int sampleRate) noexcept {
    const float base = baseCopy * 10000.0f;
    const float lower = base * kPi / static_cast<float>(sampleRate);
    return base > 0.0f && std::isfinite(lower) ? base : kFallbackBaseHz;
}

// The sweep's upper limit and ratios for the current depth and rate.
void DesignTurn(SweepDesign& d, float base, float depthSquared, float sweepRate,
                int sampleRate) noexcept {
    const float fs = static_cast<float>(sampleRate);
    d.upper = base * depthSquared * kPi / fs;
    // The ratio is applied once per sample, so half a sweep cycle multiplies m by depthSquared.
    // With depthSquared 25, sweepRate 1 and fs 44100, rise is 25 ^ (1 / 22050), and 22050 samples
    // take m from lower to 25 x lower.
    const double rise = std::pow(static_cast<double>(depthSquared), sweepRate / (0.5 * fs));
    d.rise = static_cast<float>(rise);
    d.fall = static_cast<float>(1.0 / rise);
}

// The controls are held by reference, so a target set during a buffer is seen at the next control
// update, while a restart waits for the next AdoptRestart.
class PhaserKernel {
  public:
    PhaserKernel(const PhaserState& state, const PhaserControls& controls)
        : s_(state), controls_(controls) {}

    float Mono(float x) {
        const float c = BeginFrame();
        const float y = Chain(s_.left, x, c);
        SweepStep();
        return y;
    }

    void Stereo(float& left, float& right) {
        const float c = BeginFrame();
        left = Chain(s_.left, left, c);
        right = Chain(s_.right, right, c);
        // One step per frame, after both channels: stepping per channel would double the sweep's
        // speed and give the two sides different coefficients.
        SweepStep();
    }

    const PhaserState& state() const { return s_; }

  private:
    // The control update when it is due, then the frame's coefficient from m.
    float BeginFrame() {
        if (s_.smoother.Step()) ControlUpdate();
        return (1.0f - s_.m) / (1.0f + s_.m);
    }

    void ControlUpdate() {
        float depthGoal = 10.0f * controls_.depthCopy.Load();
        // Depth 0.5 gives a goal of 0.5, raised here to 1, where both limits meet. The negated
        // test also turns NaN into 1.
        if (!(depthGoal >= 1.0f)) depthGoal = 1.0f;
        // A non-finite target (from a stream) holds the smoothed value where it stands.
        s_.sweepRate = s_.smoother.GlideFinite(s_.sweepRate, controls_.sweepRate.Load());
        s_.depth = s_.smoother.GlideFinite(s_.depth, depthGoal);
        s_.feedback = s_.smoother.GlideFinite(s_.feedback, controls_.feedback.Load());
        const int fs = controls_.sampleRate.Load();
        // The lower limit stays as the last restart designed it; the ratio in use changes at
        // the sweep's next turn.
        DesignTurn(s_.sweep, DesignedBase(controls_.baseCopy.Load(), fs), s_.depth * s_.depth,
                   s_.sweepRate, fs);
    }

    float Chain(AllpassChain& chain, float x, float c) const {
        // The fourth stage has not run for this frame yet, so the feedback is its output from the
        // previous frame.
        float s = x + s_.feedback * chain[3].output;
        for (AllpassStage& stage : chain) {
            // Both stage fields still hold the previous frame's values here and may be overwritten
            // only afterwards. From a cleared stage with c = 0.8, inputs 1 and 0 give 0.8 and then
            // 0.8 x 0.8 - 1 = -0.36.
            const float y = c * (s + stage.output) - stage.input;
            stage.input = s;
            stage.output = y;
            s = y;
        }
        return 0.5f * s - 0.5f * x;
    }

    void SweepStep() {
        s_.m *= s_.ratio;
        // Between the limits neither branch runs, and the kept ratio is what remembers the
        // direction.
        if (s_.m > s_.sweep.upper) {
            s_.ratio = s_.sweep.fall;
        } else if (s_.m < s_.sweep.lower) {
            s_.ratio = s_.sweep.rise;
        }
        // Multiplying cannot bring an infinite or NaN m back into range, so the sweep starts again
        // from its lower limit.
        if (!std::isfinite(s_.m)) s_.m = s_.sweep.lower;
    }

    PhaserState s_;
    const PhaserControls& controls_;
};

bool AllFiniteChain(const AllpassChain& chain) {
    return std::all_of(chain.begin(), chain.end(), [](const AllpassStage& stage) {
        return std::isfinite(stage.input) && std::isfinite(stage.output);
    });
}

}  // namespace

SweepDesign DesignSweep(float baseCopy, float depthSquared, float sweepRate,
                        int sampleRate) noexcept {
    const float base = DesignedBase(baseCopy, sampleRate);
    SweepDesign d;
    d.lower = base * kPi / static_cast<float>(sampleRate);
    DesignTurn(d, base, depthSquared, sweepRate, sampleRate);
    return d;
}

// 0.031168 is what SetLFORate stores for 0.04 Hz. Publishing a design here gives PhaserDsp's
// constructor one to adopt.
PhaserControls::PhaserControls() noexcept : sweepRate(static_cast<float>(0.001 * 31.168)) {
    UpdateSweep();
}

void PhaserControls::SetLFORate(float hz) noexcept {
    const float rateCopy = static_cast<float>(hz * 0.05);
    sweepRate.Store(static_cast<float>(rateCopy * 15.584));
    UpdateSweep();
}

void PhaserControls::SetDepth(float ratio) noexcept {
    depthCopy.Store(static_cast<float>(ratio * 0.1));
    UpdateSweep();
}

void PhaserControls::SetBaseFreq(float hz) noexcept {
    baseCopy.Store(static_cast<float>(hz * 0.0001));
    UpdateSweep();
}

// Feedback plays no part in the sweep design, so this setter publishes no restart.
void PhaserControls::SetFeedback(float percent) noexcept {
    const float target = static_cast<float>(percent * 0.01);
    // NaN stays NaN, for the glide to hold.
    feedback.Store(target != target ? target : std::clamp(target, -1.0f, 1.0f));
}

void PhaserControls::Prepare(int rate) noexcept {
    sampleRate.Store(dsp::DesignRate(rate));
    UpdateSweep();
}

void PhaserControls::UpdateSweep() noexcept {
    // The factor 10 undoes SetDepth's 0.1: Depth 5 is stored as 0.5, g is 5, and the upper limit
    // becomes 25 times the lower.
    const float g = 10.0f * depthCopy.Load();
    const SweepDesign d = DesignSweep(baseCopy.Load(), g * g, sweepRate.Load(), sampleRate.Load());
    restartLower.Store(d.lower);
    restartUpper.Store(d.upper);
    restartRise.Store(d.rise);
    restartFall.Store(d.fall);
    // The design before its generation: the streaming thread reads them the other way round.
    std::atomic_thread_fence(std::memory_order_release);
    // A separate load and store, not an atomic increment, so setters must not run concurrently.
    restartGeneration.Store(restartGeneration.Load() + 1);
}

PhaserDsp::PhaserDsp() noexcept {
    state_.sweepRate = controls_.sweepRate.Load();
    state_.feedback = controls_.feedback.Load();
    AdoptRestart();
}

void PhaserDsp::AdoptRestart() noexcept {
    const std::int32_t generation = controls_.restartGeneration.Load();
    // Several setter calls between two buffers cause one restart, with the last design. The
    // state's initial -1 makes the first call adopt.
    if (generation == state_.generation) return;
    std::atomic_thread_fence(std::memory_order_acquire);
    state_.generation = generation;
    state_.sweep = {controls_.restartLower.Load(), controls_.restartUpper.Load(),
                    controls_.restartRise.Load(), controls_.restartFall.Load()};
    state_.m = state_.sweep.lower;
    state_.ratio = state_.sweep.rise;
}

void PhaserDsp::Reset() noexcept {
    PhaserState& s = state_;
    s.sweepRate = dsp::FiniteOr(controls_.sweepRate.Load(), s.sweepRate);
    s.depth = dsp::FiniteOr(10.0f * controls_.depthCopy.Load(), s.depth);
    s.feedback = dsp::FiniteOr(controls_.feedback.Load(), s.feedback);
    s.left = {};
    s.right = {};
    s.smoother.countdown = 0;
}

void PhaserDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                        double gainR) noexcept {
    // Must precede the kernel, which copies state_ when it is constructed.
    AdoptRestart();
    dsp::WalkBuffer(state_, PhaserKernel(state_, controls_), data, length, layout, gainL, gainR);
    for (AllpassChain* chain : {&state_.left, &state_.right}) {
        // A non-finite value would keep circulating through the stage memories and the feedback,
        // so the affected channel's whole chain is cleared.
        if (!AllFiniteChain(*chain)) *chain = {};
    }
}

}  // namespace corvane::phaser
