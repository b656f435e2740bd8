#include "broadener_dsp.h"

#include "dsp/finite.h"

namespace corvane::broadener {
namespace {

class BroadenerKernel {
  public:
    BroadenerKernel(const BroadenerState& state, const BroadenerControls& controls)
        : s_(state), controls_(controls) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide();
        const float side = left - right;
        const float scaledSide = s_.highPass.Step(side) * s_.sideLevel;
        const float sum = left + right;
        left = (sum + scaledSide) * 0.5f;
        right = (sum - scaledSide) * 0.5f;
    }

    const BroadenerState& state() const { return s_; }

  private:
    // The side level target is read at each update, so a setter takes effect mid-buffer too;
    // a non-finite one (from a stream) holds the level where it stands.
    void Glide() {
        s_.highPass.Glide(s_.smoother);
        const float target = dsp::FiniteOr(controls_.sideLevelTarget(), s_.sideLevel);
        s_.sideLevel = s_.smoother.Glide(s_.sideLevel, target);
    }

    BroadenerState s_;
    const BroadenerControls& controls_;
};

}  // namespace

BroadenerDsp::BroadenerDsp() noexcept {
    BeginBuffer();
    Reset();
}

void BroadenerDsp::Reset() noexcept {
    state_.highPass.Reset();
    state_.smoother.countdown = 0;
}

void BroadenerDsp::BeginBuffer() noexcept { state_.highPass.target = controls_.highPassTarget(); }

void BroadenerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    BroadenerKernel kernel(state_, controls_);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
    state_ = kernel.state();
    state_.highPass.ClearNonFiniteHistory();
}

}  // namespace corvane::broadener
