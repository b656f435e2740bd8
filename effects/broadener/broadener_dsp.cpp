/*
 * Changes the width of a stereo image: the side signal, left minus right, goes through a
 * second-order high-pass and a level factor, then is recombined with the unfiltered sum; mono
 * passes unchanged. UpdateCoefficients moves the filter's target, and the kernel glides toward it
 * while walking the buffer. Process gives the kernel a copy of the state and stores it back
 * afterwards, so the filter continues across buffers.
 */
#include "broadener_dsp.h"

#include <cmath>

#include "dsp/finite.h"

namespace corvane::broadener {
namespace {

constexpr int kConstructionRate = 44100;
constexpr float kConstructionCutoffHz = 600.0f;

// The input weights alpha, -2 alpha, alpha sum to zero, so a constant side signal dies away.
// Stereo multiplies the whole sum, recursion included, by gainFactor, which is 2.
void BuildCoefficients(BroadenerState& s, const dsp::ButterworthDesign& d) {
    s.a0 = d.alpha;
    s.a1 = -2.0f * d.alpha;
    s.a2 = d.alpha;
    s.b1 = d.gamma;
    s.b2 = -d.beta;
}

class BroadenerKernel {
  public:
    BroadenerKernel(const BroadenerState& state, float sideLevelTarget)
        : s_(state), sideLevelTarget_(sideLevelTarget) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide();
        const float side = left - right;
        const float y = s_.gainFactor * (s_.a0 * side + s_.b2 * s_.y2 + s_.b1 * s_.y1 +
                                         s_.a2 * s_.s2 + s_.a1 * s_.s1);
        s_.y2 = s_.y1;
        s_.y1 = y;
        s_.s2 = s_.s1;
        s_.s1 = side;
        // A side of unchanged y at level 1 gives back the input; left 0.6 and right 0.2 at level 2
        // become 0.8 and 0.
        const float scaledSide = y * s_.sideLevel;
        const float sum = left + right;
        left = (sum + scaledSide) * 0.5f;
        right = (sum - scaledSide) * 0.5f;
    }

    const BroadenerState& state() const { return s_; }

  private:
    void Glide() {
        const auto& smoother = s_.smoother;
        dsp::ButterworthDesign& d = s_.smoothed;
        d.alpha = smoother.Glide(d.alpha, s_.target.alpha);
        d.beta = smoother.Glide(d.beta, s_.target.beta);
        d.gamma = smoother.Glide(d.gamma, s_.target.gamma);
        BuildCoefficients(s_, d);
        s_.sideLevel = smoother.Glide(s_.sideLevel, sideLevelTarget_);
    }

    BroadenerState s_;
    const float sideLevelTarget_;
};

}  // namespace

BroadenerDsp::BroadenerDsp() noexcept {
    state_.target = dsp::ButterworthCutBelow(kConstructionCutoffHz, kConstructionRate);
    ResetState();
}

void BroadenerDsp::ResetState() noexcept {
    state_.gainFactor = 2.0f;
    BuildCoefficients(state_, state_.target);
    // The glide starts on its target, so a reset causes no sweep; the side level keeps its value.
    state_.smoothed = state_.target;
    state_.s1 = state_.s2 = state_.y1 = state_.y2 = 0.0f;
    state_.smoother.countdown = 0;
}

void BroadenerDsp::UpdateCoefficients(int sampleRate) noexcept {
    state_.target = dsp::ButterworthCutBelow(controls_.cutoffWorking.Load() * 6000.0f, sampleRate);
}

void BroadenerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    float sideLevelTarget = controls_.sideLevelTarget.Load();
    // A non-finite target would stay in the glide for good: hold the level instead.
    if (!std::isfinite(sideLevelTarget)) sideLevelTarget = state_.sideLevel;
    BroadenerKernel kernel(state_, sideLevelTarget);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
    state_ = kernel.state();
    // A non-finite y1 or y2 would feed itself into every later buffer.
    if (!dsp::AllFinite({state_.s1, state_.s2, state_.y1, state_.y2})) {
        state_.s1 = state_.s2 = state_.y1 = state_.y2 = 0.0f;
    }
}

}  // namespace corvane::broadener
