// The frame shape of the exciter's and the saturation's kernels: one step per frame for both
// channels (the glide and the values read once per frame), then each channel's own chain, the
// mono frame running the left chain. Kernel provides Frame BeginFrame() and
// float Channel(const Frame&, int channel, float x).
#pragma once

namespace corvane::harmonic {

template <class Kernel>
class ChannelKernel {
  public:
    float Mono(float x) noexcept {
        const auto frame = self().BeginFrame();
        return self().Channel(frame, 0, x);
    }

    void Stereo(float& left, float& right) noexcept {
        const auto frame = self().BeginFrame();
        left = self().Channel(frame, 0, left);
        right = self().Channel(frame, 1, right);
    }

  private:
    Kernel& self() noexcept { return static_cast<Kernel&>(*this); }
};

}  // namespace corvane::harmonic
