#include "broadener_dsp.h"

#include "dsp/walk_buffer.h"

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
        s_.sideLevel = s_.smoother.GlideFinite(s_.sideLevel, controls_.sideLevelTarget());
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
    dsp::WalkBuffer(state_, BroadenerKernel(state_, controls_), data, length, layout, gainL, gainR);
    state_.highPass.SettleHistory();
}

}  // namespace corvane::broadener
