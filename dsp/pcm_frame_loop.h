// The walk of an effect's Process over one buffer, in place: 16-bit PCM or 32-bit float samples,
// mono or interleaved stereo (left first). Each sample becomes a float scaled by its channel's
// level gain plus a tiny offset against denormals, the kernel does the per-frame work, and the
// result goes back: 16-bit clipped to -32768..32767, float unchanged.
//
// Guards, once for every effect, so that no host receives what a hostile stream or sample could
// make of the processing: a non-finite float input sample enters as 0, a non-finite result is
// written as 0 (both widths), and a float result of magnitude below 1e-30 is written as 0 (no
// subnormal or residue reaches the host through silence). Finite normal samples pass unchanged.
//
// The kernel is the effect's own object, built per buffer from local copies of its streaming
// state; the caller writes those copies back afterwards, and never a target a setter writes:
// the kernel reads those shared words as it goes. It provides
//   float Mono(float x)               the mono frame's work (the mono channel uses the left level)
//   void Stereo(float& l, float& r)   the stereo frame's work, its smoother step included
// and may provide
//   bool PassedInput()                whether the frame just run gave its input back unchanged:
//                                     a channel at unit level then keeps its sample as it came
//                                     (bit for bit; a non-finite float sample still becomes 0)
// Only whole frames are walked; trailing bytes of a partial frame are left as they are. A length
// of 0 or less, or a layout other than 1 or 2 channels of 2 or 4 bytes, walks nothing.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "dsp/arithmetic.h"

namespace corvane::dsp {

inline constexpr float kDefaultOutputScale = 32767.5f;
inline constexpr double kDefaultDenormalOffset = 1e-25;
// Float results smaller than this in magnitude are written as 0.
inline constexpr float kFloatFlushBelow = 1e-30f;

struct PcmLayout {
    int channels = 2;
    int bytesPerSample = 2;
};

enum class LevelPlacement { kAtInput, kAtOutput };

struct FrameLoopSettings {
    LevelPlacement levelPlacement = LevelPlacement::kAtInput;
    float outputScale = kDefaultOutputScale;
    double denormalOffset = kDefaultDenormalOffset;
    // The arithmetic of the 16-bit write-back product y x outputScale.
    Arithmetic writeBack = Arithmetic::kFloat;
    // Added to that product in mono streams before the truncation (a rounding bias).
    float monoWriteBias = 0.0f;
};

// Saturating conversion of a result to a 16-bit sample, y x outputScale + bias truncated toward
// zero; a non-finite result gives 0.
template <class Product>
std::int16_t ToPcm16(float y, float outputScale, float bias = 0.0f) noexcept {
    if (!std::isfinite(y)) return 0;
    const Product v = Product(y) * outputScale + Product(bias);
    if (v > 32767.0) return 32767;
    if (v < -32768.0) return -32768;
    return static_cast<std::int16_t>(v);
}

// A float result as it is written: non-finite and tiny results as 0.
inline float ToFloatOutput(float y) noexcept {
    if (!std::isfinite(y) || std::fabs(y) < kFloatFlushBelow) return 0.0f;
    return y;
}

namespace frame_loop_detail {

// Per-channel factors, fixed for one buffer.
struct ChannelFactors {
    float input;
    double output;
    bool unitLevel;
};

template <class Sample>
ChannelFactors FactorsFor(double gain, LevelPlacement placement) noexcept {
    constexpr double kUnit = sizeof(Sample) == 2 ? 1.0 / 32768.0 : 1.0;
    if (placement == LevelPlacement::kAtOutput)
        return {static_cast<float>(kUnit), gain, gain == 1.0};
    return {static_cast<float>(gain * kUnit), 1.0, gain == 1.0};
}

template <class Kernel>
bool PassedInput(const Kernel& kernel) noexcept {
    if constexpr (requires { kernel.PassedInput(); }) {
        return kernel.PassedInput();
    } else {
        return false;
    }
}

template <class Sample>
float Read(const unsigned char* p, float factor, double offset) noexcept {
    Sample s;
    std::memcpy(&s, p, sizeof s);
    if constexpr (sizeof(Sample) == 4) {
        if (!std::isfinite(s)) s = 0.0f;
    }
    return static_cast<float>(static_cast<double>(s) * factor + offset);
}

// The sample at p as it came, a non-finite float made 0 (as it entered the kernel).
template <class Sample>
void Keep(unsigned char* p) noexcept {
    if constexpr (sizeof(Sample) == 4) {
        Sample s;
        std::memcpy(&s, p, sizeof s);
        if (!std::isfinite(s)) {
            s = 0.0f;
            std::memcpy(p, &s, sizeof s);
        }
    }
}

template <class Sample>
void Write(unsigned char* p, float y, const ChannelFactors& f, const FrameLoopSettings& settings,
           bool gainAtOutput, float bias = 0.0f) noexcept {
    if (gainAtOutput) y = static_cast<float>(y * f.output);
    Sample s;
    if constexpr (sizeof(Sample) == 2) {
        s = settings.writeBack == Arithmetic::kDouble
                ? ToPcm16<double>(y, settings.outputScale, bias)
                : ToPcm16<float>(y, settings.outputScale, bias);
    } else {
        s = ToFloatOutput(y);
    }
    std::memcpy(p, &s, sizeof s);
}

template <class Sample, class Kernel>
void Walk(unsigned char* p, long length, int channels, double gainL, double gainR, Kernel& kernel,
          const FrameLoopSettings& settings) {
    const ChannelFactors left = FactorsFor<Sample>(gainL, settings.levelPlacement);
    const ChannelFactors right = FactorsFor<Sample>(gainR, settings.levelPlacement);
    const bool atOutput = settings.levelPlacement == LevelPlacement::kAtOutput;
    const double offset = settings.denormalOffset;
    constexpr long kSample = sizeof(Sample);
    if (channels == 1) {
        for (long frames = length / kSample; frames > 0; --frames, p += kSample) {
            const float y = kernel.Mono(Read<Sample>(p, left.input, offset));
            if (left.unitLevel && PassedInput(kernel)) {
                Keep<Sample>(p);
            } else {
                Write<Sample>(p, y, left, settings, atOutput, settings.monoWriteBias);
            }
        }
        return;
    }
    for (long frames = length / (2 * kSample); frames > 0; --frames, p += 2 * kSample) {
        float l = Read<Sample>(p, left.input, offset);
        float r = Read<Sample>(p + kSample, right.input, offset);
        kernel.Stereo(l, r);
        const bool passed = PassedInput(kernel);
        if (passed && left.unitLevel) {
            Keep<Sample>(p);
        } else {
            Write<Sample>(p, l, left, settings, atOutput);
        }
        if (passed && right.unitLevel) {
            Keep<Sample>(p + kSample);
        } else {
            Write<Sample>(p + kSample, r, right, settings, atOutput);
        }
    }
}

}  // namespace frame_loop_detail

template <class Kernel>
void PcmFrameLoop(void* data, long length, PcmLayout layout, double gainL, double gainR,
                  Kernel& kernel, const FrameLoopSettings& settings = {}) {
    if (data == nullptr || length <= 0) return;
    if (layout.channels != 1 && layout.channels != 2) return;
    auto* p = static_cast<unsigned char*>(data);
    if (layout.bytesPerSample == 2) {
        frame_loop_detail::Walk<std::int16_t>(p, length, layout.channels, gainL, gainR, kernel,
                                              settings);
    } else if (layout.bytesPerSample == 4) {
        frame_loop_detail::Walk<float>(p, length, layout.channels, gainL, gainR, kernel, settings);
    }
}

}  // namespace corvane::dsp
