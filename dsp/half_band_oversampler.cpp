#include "dsp/half_band_oversampler.h"

#include <cstddef>
#include <cstring>

namespace corvane::dsp {
namespace {

// The 28-tap branch of the 55-tap filter (tap k = tap 27 - k) and the 12-tap branch of the 23-tap
// filter (tap k = tap 11 - k); the other branch of each is the centre tap, 1 up and 0.5 down.
constexpr std::array<float, 14> kTaps55{
    -0.000139853873f, 0.000555347011f, -0.00139436731f, 0.00287830341f, -0.00528681371f,
    0.00896906573f,   -0.014370406f,   0.0220960882f,   -0.0330632105f, 0.0488794297f,
    -0.0728985146f,   0.113836043f,    -0.203864276f,   0.633796275f};
constexpr std::array<float, 6> kTaps23{-0.000791269063f, 0.00534729008f, -0.0209672283f,
                                       0.0619969517f,    -0.164771393f,  0.619166791f};

// The down-samplers' taps, exact halves stored beside the others.
template <std::size_t kCount>
constexpr std::array<float, kCount> Halved(const std::array<float, kCount>& taps) {
    std::array<float, kCount> out{};
    for (std::size_t k = 0; k < kCount; ++k) out[k] = taps[k] * 0.5f;
    return out;
}
constexpr std::array<float, 14> kHalfTaps55 = Halved(kTaps55);
constexpr std::array<float, 6> kHalfTaps23 = Halved(kTaps23);

// Four lanes of floats (the compiler's vector extension, SSE on x86-64).
typedef float Lanes __attribute__((vector_size(16)));

Lanes LoadLanes(const float* p) noexcept {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

Lanes Reversed(Lanes v) noexcept {
    typedef int Order __attribute__((vector_size(16)));
    return __builtin_shuffle(v, Order{3, 2, 1, 0});
}

// sum over k of taps[k] (h[k] + h[2K - 1 - k]). The pairs k = 1 .. 4m run four at a time; the
// newest sample's pair (k = 0), just written to the history, and what is left over run one by
// one, so that no wide load reads a slot the push has just stored.
template <std::size_t kCount>
float SymmetricBranch(const std::array<float, kCount>& taps, const float* h) noexcept {
    constexpr std::size_t kLast = 2 * kCount - 1;
    constexpr std::size_t kGroups = (kCount - 1) / 4;
    Lanes sums = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t g = 0; g < kGroups; ++g) {
        const std::size_t k = 1 + 4 * g;
        const Lanes t = {taps[k], taps[k + 1], taps[k + 2], taps[k + 3]};
        sums += t * (LoadLanes(h + k) + Reversed(LoadLanes(h + kLast - k - 3)));
    }
    float rest = taps[0] * (h[0] + h[kLast]);
    for (std::size_t k = 1 + 4 * kGroups; k < kCount; ++k) rest += taps[k] * (h[k] + h[kLast - k]);
    return ((sums[0] + sums[1]) + (sums[2] + sums[3])) + rest;
}

}  // namespace

void HalfBandOversampler::Reset() noexcept {
    up55_.Clear();
    down55_.Clear();
    up23_.Clear();
    down23_.Clear();
    pending_ = 0.0f;
    delay2x.Clear();
    delay4x.Clear();
}

void HalfBandOversampler::Upsample2x(float x, float& e0, float& e1) noexcept {
    up55_.Push(0, x);
    const float* h = up55_.Newest(0);
    e0 = h[14];
    e1 = SymmetricBranch(kTaps55, h);
    up55_.Step();
}

float HalfBandOversampler::Downsample2x(float a, float b) noexcept {
    down55_.Push(0, a);
    down55_.Push(1, b);
    const float y = 0.5f * down55_.Newest(0)[13] + SymmetricBranch(kHalfTaps55, down55_.Newest(1));
    down55_.Step();
    return y;
}

void HalfBandOversampler::Upsample4x(float x, float& o0, float& o1, float& o2, float& o3) noexcept {
    up55_.Push(0, x);
    const float* h = up55_.Newest(0);
    const float m = h[14];
    const float n = SymmetricBranch(kTaps55, h);
    up55_.Step();

    up23_.Push(0, m);
    o1 = up23_.Newest(0)[6];
    o2 = SymmetricBranch(kTaps23, up23_.Newest(0));
    up23_.Step();

    up23_.Push(0, n);
    o3 = up23_.Newest(0)[6];
    o0 = pending_;
    pending_ = SymmetricBranch(kTaps23, up23_.Newest(0));
    up23_.Step();
}

float HalfBandOversampler::Downsample4x(float a, float b, float c, float d) noexcept {
    const auto firstStage = [this](float earlier, float later) {
        down23_.Push(0, earlier);
        down23_.Push(1, later);
        const float out =
            SymmetricBranch(kHalfTaps23, down23_.Newest(0)) + 0.5f * down23_.Newest(1)[6];
        down23_.Step();
        return out;
    };
    const float e = firstStage(a, b);
    const float f = firstStage(c, d);
    return Downsample2x(e, f);
}

}  // namespace corvane::dsp
