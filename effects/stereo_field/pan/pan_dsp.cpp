/*
 * Scales each stereo frame by a gliding pan and volume. The setters turn user units into targets,
 * and the kernel moves its own copy of the smoothed values toward them when the smoother steps. It
 * offers that copy back through state(), so a glide can carry on into the next buffer.
 */
#include "pan_dsp.h"

#include <cmath>

#include "dsp/finite.h"
#include "dsp/walk_buffer.h"

namespace corvane::pan {
namespace {

class PanKernel {
  public:
    PanKernel(const PanState& state, const PanControls& controls)
        : s_(state), controls_(controls) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        // The targets are read at each update; a non-finite one holds its value.
        if (s_.smoother.Step()) {
            s_.pan = s_.smoother.GlideFinite(s_.pan, controls_.panTarget.Load());
            s_.volume = s_.smoother.GlideFinite(s_.volume, controls_.volumeTarget.Load());
        }
        // At pan -50, p settles at 0.25: left is scaled by 0.75 and right by 0.25, times the
        // volume.
        left = left * (1.0f - s_.pan) * s_.volume;
        right = right * s_.volume * s_.pan;
    }

    const PanState& state() const { return s_; }

  private:
    PanState s_;
    const PanControls& controls_;
};

}  // namespace

void PanControls::SetPan(float pan) noexcept { panTarget.Store(pan * 0.005f + 0.5f); }

void PanControls::SetVolume(float db) noexcept { volumeTarget.Store(std::pow(10.0f, db * 0.05f)); }

void PanDsp::Reset() noexcept {
    // A non-finite target leaves the smoothed value as it was.
    state_.pan = dsp::FiniteOr(controls_.panTarget.Load(), state_.pan);
    state_.volume = dsp::FiniteOr(controls_.volumeTarget.Load(), state_.volume);
    state_.smoother.countdown = 0;
}

void PanDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                     double gainR) noexcept {
    dsp::WalkBuffer(state_, PanKernel(state_, controls_), data, length, layout, gainL, gainR);
}

}  // namespace corvane::pan
