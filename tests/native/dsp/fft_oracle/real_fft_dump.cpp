// Writes, for every transform length 4 .. 4096, a random frame, its forward transform and the
// inverse of that, for check_real_fft.py to compare with an independent FFT.
// Record: int32 n, then n floats each of frame, spectrum and round trip (native byte order).
#include <cstdint>
#include <cstdio>
#include <vector>

#include "dsp/split_radix_real_fft.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) return 1;
    std::uint32_t seed = 2718281;
    for (std::int32_t n = 4; n <= 4096; n *= 2) {
        std::vector<float> frame(n), sine(n), cosine(n);
        for (auto& v : frame) {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
        }
        corvane::dsp::FillTwiddleTables(sine.data(), cosine.data(), n);
        std::vector<float> spectrum = frame;
        corvane::dsp::RealFFTForward(spectrum.data(), n, sine.data(), cosine.data());
        std::vector<float> back = spectrum;
        corvane::dsp::RealFFTInverse(back.data(), n, sine.data(), cosine.data());
        std::fwrite(&n, sizeof n, 1, out);
        for (const auto* v : {&frame, &spectrum, &back}) std::fwrite(v->data(), 4, n, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
