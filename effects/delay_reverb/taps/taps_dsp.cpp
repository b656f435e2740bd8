/*
 * Mixes three delayed copies of the input with the dry signal, frame by frame. Process copies the
 * lasting state into a kernel, runs the frame loop with it and copies the state back, so the write
 * position and the gliding delays carry on into the next buffer. The setters convert times and
 * attenuations beforehand and store them in shared words, which the kernel loads as it runs.
 */
#include "taps_dsp.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "dsp/zero_floats.h"

namespace corvane::taps {
namespace {

constexpr double kGlideStep = 0.005;
constexpr double kGlideKeep = 0.995;

class TapsKernel {
  public:
    // Any channel count but 2 is treated as mono; the ring then holds 352800 frames, against
    // 176400 in stereo.
    TapsKernel(const TapsState& state, float* ring, int channels, const TapsControls& controls)
        : s_(state),
          ring_(ring),
          channels_(channels == 2 ? 2 : 1),
          frames_(kRingFloats / channels_),
          controls_(controls) {
        // A change of channel count without a reset restarts the walk on a frame boundary.
        if (s_.writePosition % channels_ != 0) s_.writePosition = 0;
    }

    float Mono(float x) {
        Glide();
        const float y = Output(x, 0);
        // Stored after the output is read, because a tap of a whole ring length reads this very
        // slot.
        ring_[s_.writePosition] = x;
        Advance();
        return y;
    }

    void Stereo(float& left, float& right) {
        Glide();
        const float l = Output(left, 0);
        const float r = Output(right, 1);
        ring_[s_.writePosition] = left;
        ring_[s_.writePosition + 1] = right;
        left = l;
        right = r;
        Advance();
    }

    const TapsState& state() const { return s_; }

  private:
    void Glide() {
        for (int k = 0; k < 2; ++k) {
            s_.delay[k] = kGlideStep * controls_.delayTarget[k].Load() + kGlideKeep * s_.delay[k];
        }
        // The third tap adds the truncated delays: 10.6 and 20.6 give 30 frames, not 31.
        const long first = static_cast<long>(s_.delay[0]);
        const long second = static_cast<long>(s_.delay[1]);
        tap_[0] = Position(first);
        tap_[1] = Position(second);
        tap_[2] = Position(first + second);
    }

    // The ring position `frames` behind the write position, or -1 for the current input.
    long Position(long frames) const {
        if (frames <= 0) return -1;
        // Maps onto 1 .. frames_, never 0: in stereo 176400 stays as it is and 176401 becomes 1.
        if (frames > frames_) frames = (frames - 1) % frames_ + 1;
        const long position = s_.writePosition - frames * channels_;
        return position < 0 ? position + kRingFloats : position;
    }

    float Output(float x, int channel) const {
        float wet = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float tap = tap_[k] < 0 ? x : ring_[tap_[k] + channel];
            wet += controls_.gain[k].Load() * tap;
        }
        const float mix = controls_.mixWorking.Load();
        return mix * wet + (1.0f - mix) * x;
    }

    void Advance() {
        s_.writePosition += channels_;
        if (s_.writePosition >= kRingFloats) s_.writePosition = 0;
    }

    TapsState s_;
    float* const ring_;
    const int channels_;
    const long frames_;
    const TapsControls& controls_;
    long tap_[3] = {};
};

}  // namespace

float DelayFrames(float ms, int sampleRate) noexcept {
    const float frames = 2.0f * static_cast<float>(sampleRate) * (ms * 0.0005f);
    // Written as a negated test so that NaN gives 0 as well.
    if (!(frames > 0.0f)) return 0.0f;
    return std::min(frames, kLongestDelay);
}

// Equals 10^(-dB / 20): 0 dB gives 1, 6 dB about 0.5.
float TapGain(float db) noexcept { return std::pow(10.0f, -1.8f * (db / 36.0f)); }

void TapsControls::SetDelay(int k, float ms) noexcept {
    if (k < 0 || k > 1) return;
    // The time itself is kept so that Prepare can convert it again: 100 ms is 4410 frames at 44.1
    // kHz and 4800 at 48 kHz.
    delayMs_[k] = ms;
    delayTarget[k].Store(DelayFrames(ms, sampleRate_));
}

void TapsControls::SetAttenuation(int k, float db) noexcept {
    if (k < 0 || k > 2) return;
    gain[k].Store(TapGain(db));
}

void TapsControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = sampleRate;
    for (int k = 0; k < 2; ++k) delayTarget[k].Store(DelayFrames(delayMs_[k], sampleRate_));
}

TapsDsp::TapsDsp() noexcept : ring_(new (std::nothrow) float[kRingFloats]()) {}

void TapsDsp::Reset() noexcept {
    dsp::ZeroFloats(ring_.get(), kRingFloats);
    state_.writePosition = 0;
}

void TapsDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                      double gainR) noexcept {
    // Without a ring the buffer is left untouched.
    if (!ring_) return;
    TapsKernel kernel(state_, ring_.get(), layout.channels, controls_);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
    state_ = kernel.state();
}

}  // namespace corvane::taps
