/*
 * Transforms a real frame of power-of-two length in place, forward to a halfcomplex spectrum and
 * back. The forward path reorders the frame, runs the length-two butterflies, then stages of
 * length 4 up to n; the inverse takes the same steps in the opposite order and divides by n. All
 * public transform overloads end in the same two templates. The sine and cosine tables must have
 * been filled for the same n as the frame.
 */
#include "split_radix_real_fft.h"

#include <cmath>
#include <utility>

namespace corvane::dsp {
namespace {

// The float nearest 1/sqrt(2) (0x3F3504F3).
constexpr float kHalfRoot2 = 0.70710677f;
constexpr double kTwoPi = 6.283185307179586;

// A power of two shares no bit with its predecessor: 8 & 7 is 0, while 12 & 11 is 8. Other lengths
// leave the frame untouched.
bool IsTransformLength(int n) noexcept { return n >= 4 && (n & (n - 1)) == 0; }

// The frame indexed from 1, the way the butterflies below are written. T is a float, or a pair of
// floats transformed side by side (StereoSample), every operation lane by lane.
template <class T>
class OneBased {
  public:
    explicit OneBased(T* frame) noexcept : frame_(frame) {}
    T& operator()(int i) const noexcept { return frame_[i - 1]; }

  private:
    T* frame_;
};

// With `swaps` (BitReversalSwaps), the permutation's exchanges read from the table; without,
// found element by element.
template <class T>
void BitReverse(T* frame, int n, std::span<const std::uint16_t> swaps) noexcept {
    if (!swaps.empty()) {
        // Entries are taken in pairs; an unpaired last one is ignored.
        for (std::size_t s = 0; s + 1 < swaps.size(); s += 2) {
            std::swap(frame[swaps[s]], frame[swaps[s + 1]]);
        }
        return;
    }
    const OneBased<T> x(frame);
    // j - 1 is the bit reversal of i - 1. For n = 8, j runs 1, 5, 3, 7, 2, 6, 4, and the test i <
    // j exchanges each pair once instead of swapping it back.
    int j = 1;
    for (int i = 1; i < n; ++i) {
        if (i < j) std::swap(x(i), x(j));
        int k = n / 2;
        // Adds one at the top bit and carries downwards. The outer loop must end at n - 1: from j
        // = n this would reach k = 0 and never finish.
        while (k < j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
}

template <class T>
void LengthTwoButterflies(OneBased<T> x, int n) noexcept {
    // Only some pairs are combined here. For n = 16 they start at 1, 5, 9, 13 and then 7; elements
    // 3, 4, 11, 12, 15 and 16 go unpaired into the length-4 stage as its quarter parts.
    int is = 1;
    int id = 4;
    do {
        for (int i0 = is; i0 <= n; i0 += id) {
            const T a = x(i0);
            const T b = x(i0 + 1);
            x(i0) = a + b;
            x(i0 + 1) = a - b;
        }
        is = 2 * id - 1;
        id *= 4;
    } while (is < n);
}

struct Twiddle {
    float cc1, ss1, cc3, ss3;
};

// The butterfly groups of one stage: body(i) for i = is, is + id, ... below n, first with is = 0
// and id = 2 x length, then is = 2 id - length and id = 4 id, while is stays below `limit` (n in
// the forward, n - 1 in the inverse).
template <class Body>
void ForEachGroup(int n, int length, int limit, Body body) noexcept {
    // With n = 16 and length = 4 the groups start at 0, 8 and 12; the gap at 4 belongs to the
    // length-8 stage. Since `is` is a multiple of length, the limits n and n - 1 select the same
    // groups.
    int is = 0;
    int id = 2 * length;
    do {
        for (int i = is; i < n; i += id) body(i);
        is = 2 * id - length;
        id *= 4;
    } while (is < limit);
}

// The twiddled butterflies of one stage: body(i, j, w) for j = 2 .. length / 8 over every group,
// w the cosines and sines of (j - 1) x step and 3 (j - 1) x step, step = n / length.
template <class Body>
void ForEachTwiddledButterfly(int n, int length, int limit, const float* sine, const float* cosine,
                              Body body) noexcept {
    const int step = n / length;
    // Lengths 4 and 8 have no twiddled butterflies. At length 16 only j = 2 runs, with angles of
    // 22.5 and 67.5 degrees; j = 1, the zero angle, is left to the first butterflies.
    for (int j = 2; j <= length / 8; ++j) {
        const int a = (j - 1) * step;
        const Twiddle w{cosine[a], sine[a], cosine[3 * a], sine[3 * a]};
        ForEachGroup(n, length, limit, [&](int i) { body(i, j, w); });
    }
}

template <class T>
void ForwardFirstButterflies(OneBased<T> x, int n, int length) noexcept {
    const int q = length / 4;
    const int e = length / 8;
    ForEachGroup(n, length, n, [&](int i) {
        int i1 = i + 1, i2 = i1 + q, i3 = i2 + q, i4 = i3 + q;
        T t1 = x(i4) + x(i3);
        // The order matters: x(i3) is read here before it is replaced, and x(i1) likewise below.
        x(i4) = x(i4) - x(i3);
        x(i3) = x(i1) - t1;
        x(i1) = x(i1) + t1;
        // At length 4 the offset e is 0, so going on would process the same four elements again.
        if (q == 1) return;
        i1 += e, i2 += e, i3 += e, i4 += e;
        // The middle of each quarter has a twiddle of 45 degrees, whose sine and cosine are equal,
        // so one factor serves for both.
        t1 = (x(i3) + x(i4)) * kHalfRoot2;
        const T t2 = (x(i3) - x(i4)) * kHalfRoot2;
        x(i4) = x(i2) - t1;
        x(i3) = -x(i2) - t1;
        x(i2) = x(i1) - t2;
        x(i1) = x(i1) + t2;
    });
}

template <class T>
void ForwardTwiddledButterflies(OneBased<T> x, int n, int length, const float* sine,
                                const float* cosine) noexcept {
    const int q = length / 4;
    ForEachTwiddledButterfly(n, length, n, sine, cosine, [&](int i, int j, const Twiddle& w) {
        // i1 to i4 move up with j while i5 to i8 move down, pairing real and imaginary parts. For
        // length 16, i = 0 and j = 2 they are 2, 6, 10, 14 and 4, 8, 12, 16.
        const int i1 = i + j, i2 = i1 + q, i3 = i2 + q, i4 = i3 + q;
        const int i5 = i + q - j + 2, i6 = i5 + q, i7 = i6 + q, i8 = i7 + q;
        const T t1 = x(i3) * w.cc1 + x(i7) * w.ss1;
        const T t2 = x(i7) * w.cc1 - x(i3) * w.ss1;
        T t3 = x(i4) * w.cc3 + x(i8) * w.ss3;
        T t4 = x(i8) * w.cc3 - x(i4) * w.ss3;
        const T t5 = t1 + t3;
        const T t6 = t2 + t4;
        t3 = t1 - t3;
        t4 = t2 - t4;
        // Each input is read for the last time before its place is overwritten: x(i6) and x(i2)
        // are used up first, then x(i1) and x(i5).
        x(i8) = x(i6) + t6;
        x(i3) = t6 - x(i6);
        x(i4) = x(i2) - t3;
        x(i7) = -x(i2) - t3;
        x(i6) = x(i1) - t5;
        x(i1) = x(i1) + t5;
        x(i2) = x(i5) + t4;
        x(i5) = x(i5) - t4;
    });
}

template <class T>
void InverseFirstButterflies(OneBased<T> x, int n, int length) noexcept {
    const int q = length / 4;
    const int e = length / 8;
    ForEachGroup(n, length, n - 1, [&](int i) {
        int i1 = i + 1, i2 = i1 + q, i3 = i2 + q, i4 = i3 + q;
        // Undoes the forward step without halving: the half-length part comes out doubled and the
        // two quarter-length parts times four. Over all stages every element gains the factor n,
        // which the final division removes.
        T t1 = x(i1) - x(i3);
        x(i1) = x(i1) + x(i3);
        x(i2) = 2.0f * x(i2);
        x(i3) = t1 - 2.0f * x(i4);
        x(i4) = t1 + 2.0f * x(i4);
        if (q == 1) return;
        i1 += e, i2 += e, i3 += e, i4 += e;
        t1 = (x(i2) - x(i1)) * kHalfRoot2;
        const T t2 = (x(i4) + x(i3)) * kHalfRoot2;
        x(i1) = x(i1) + x(i2);
        x(i2) = x(i4) - x(i3);
        x(i3) = -2.0f * (t2 + t1);
        x(i4) = 2.0f * (t1 - t2);
    });
}

template <class T>
void InverseTwiddledButterflies(OneBased<T> x, int n, int length, const float* sine,
                                const float* cosine) noexcept {
    const int q = length / 4;
    ForEachTwiddledButterfly(n, length, n - 1, sine, cosine, [&](int i, int j, const Twiddle& w) {
        const int i1 = i + j, i2 = i1 + q, i3 = i2 + q, i4 = i3 + q;
        const int i5 = i + q - j + 2, i6 = i5 + q, i7 = i6 + q, i8 = i7 + q;
        T t1 = x(i1) - x(i6);
        x(i1) = x(i1) + x(i6);
        T t2 = x(i5) - x(i2);
        x(i5) = x(i5) + x(i2);
        const T t3 = x(i8) + x(i3);
        x(i6) = x(i8) - x(i3);
        T t4 = x(i4) + x(i7);
        x(i2) = x(i4) - x(i7);
        const T t5 = t1 - t4;
        t1 = t1 + t4;
        t4 = t2 - t3;
        t2 = t2 + t3;
        // The quarter parts are turned back by the conjugates of the forward twiddles, hence the
        // opposite signs on the sines.
        x(i3) = t5 * w.cc1 + t4 * w.ss1;
        x(i7) = t5 * w.ss1 - t4 * w.cc1;
        x(i4) = t1 * w.cc3 - t2 * w.ss3;
        x(i8) = t2 * w.cc3 + t1 * w.ss3;
    });
}

}  // namespace

namespace {

template <class T>
void Forward(T* frame, int n, const float* sine, const float* cosine,
             std::span<const std::uint16_t> swaps) noexcept {
    if (!IsTransformLength(n)) return;
    const OneBased<T> x(frame);
    BitReverse(frame, n, swaps);
    LengthTwoButterflies(x, n);
    // Lengths must ascend, since each stage joins one finished half-length transform with two
    // quarter-length ones.
    for (int length = 4; length <= n; length *= 2) {
        ForwardFirstButterflies(x, n, length);
        ForwardTwiddledButterflies(x, n, length, sine, cosine);
    }
}

template <class T>
void Inverse(T* frame, int n, const float* sine, const float* cosine,
             std::span<const std::uint16_t> swaps) noexcept {
    if (!IsTransformLength(n)) return;
    const OneBased<T> x(frame);
    for (int length = n; length >= 4; length /= 2) {
        InverseFirstButterflies(x, n, length);
        InverseTwiddledButterflies(x, n, length, sine, cosine);
    }
    LengthTwoButterflies(x, n);
    BitReverse(frame, n, swaps);
    // A division by N, not a multiplication by 1/N.
    const float divisor = static_cast<float>(n);
    for (int i = 0; i < n; ++i) frame[i] /= divisor;
}

}  // namespace

void RealFFTForward(float* frame, int n, const float* sine, const float* cosine) noexcept {
    Forward(frame, n, sine, cosine, {});
}

void RealFFTInverse(float* frame, int n, const float* sine, const float* cosine) noexcept {
    Inverse(frame, n, sine, cosine, {});
}

void RealFFTForward(float* frame, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept {
    Forward(frame, n, sine, cosine, swaps);
}

void RealFFTInverse(float* frame, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept {
    Inverse(frame, n, sine, cosine, swaps);
}

void RealFFTForward(StereoSample* frames, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept {
    Forward(frames, n, sine, cosine, swaps);
}

void RealFFTInverse(StereoSample* frames, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept {
    Inverse(frames, n, sine, cosine, swaps);
}

void FillTwiddleTables(float* sine, float* cosine, int n) noexcept {
    if (n <= 0) return;
    const double step = kTwoPi / n;
    // Entry k is the angle of k / n of a turn; shorter stages stride through the same tables by n
    // / length.
    for (int k = 0; k < n; ++k) {
        sine[k] = static_cast<float>(std::sin(k * step));
        cosine[k] = static_cast<float>(std::cos(k * step));
    }
}

}  // namespace corvane::dsp
