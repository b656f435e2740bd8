/*
 * Scales the left and right channels by gains that glide towards their targets. Each buffer runs
 * on a copy of the saved state, which is stored back afterwards so that the glide continues across
 * buffers.
 */
#include "balancer_dsp.h"

#include "dsp/finite.h"

namespace corvane::balancer {
namespace {

class BalancerKernel {
  public:
    BalancerKernel(const BalancerState& state, float leftTarget, float rightTarget)
        : s_(state), leftTarget_(leftTarget), rightTarget_(rightTarget) {}

    // Mono has no balance to change, so the sample passes through and the glide does not advance.
    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        // The gains move only on frames where the smoother steps; in between, the last ones still
        // apply.
        if (s_.smoother.Step()) {
            s_.leftGain = s_.smoother.Glide(s_.leftGain, leftTarget_);
            s_.rightGain = s_.smoother.Glide(s_.rightGain, rightTarget_);
        }
        left *= s_.leftGain;
        right *= s_.rightGain;
    }

    const BalancerState& state() const { return s_; }

  private:
    BalancerState s_;
    const float leftTarget_;
    const float rightTarget_;
};

}  // namespace

void BalancerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                          double gainR) noexcept {
    // Targets are read once per buffer. A non-finite one is replaced by the current gain, since it
    // would otherwise persist in the recursive glide.
    BalancerKernel kernel(state_, dsp::FiniteOr(controls_.leftGainTarget.Load(), state_.leftGain),
                          dsp::FiniteOr(controls_.rightGainTarget.Load(), state_.rightGain));
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
    state_ = kernel.state();
}

}  // namespace corvane::balancer
