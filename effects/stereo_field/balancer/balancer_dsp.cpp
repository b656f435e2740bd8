/*
 * Scales the left and right samples by two gains that glide toward the targets set through
 * BalancerControls. The kernel works on its own copy of the state.
 */
#include "balancer_dsp.h"

#include "dsp/walk_buffer.h"

namespace corvane::balancer {
namespace {

class BalancerKernel {
  public:
    BalancerKernel(const BalancerState& state, const BalancerControls& controls)
        : s_(state), controls_(controls) {}

    // Mono frames do not step the smoother, so the glide stands still.
    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        // The targets are read at each update; a non-finite one holds its gain.
        if (s_.smoother.Step()) {
            s_.leftGain = s_.smoother.GlideFinite(s_.leftGain, controls_.leftGainTarget.Load());
            s_.rightGain = s_.smoother.GlideFinite(s_.rightGain, controls_.rightGainTarget.Load());
        }
        // An update made above already applies to this frame.
        left *= s_.leftGain;
        right *= s_.rightGain;
    }

    const BalancerState& state() const { return s_; }

  private:
    BalancerState s_;
    const BalancerControls& controls_;
};

}  // namespace

void BalancerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                          double gainR) noexcept {
    // The kernel lasts for one call, so a glide can continue into the next buffer only through
    // state_.
    dsp::WalkBuffer(state_, BalancerKernel(state_, controls_), data, length, layout, gainL, gainR);
}

}  // namespace corvane::balancer
