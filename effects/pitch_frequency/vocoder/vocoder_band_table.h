// The vocoder's 26 bands over the spectrum bins of a 2048-point frame: consecutive runs of bins
// from bin 1 to bin 1022 (bin k lies at k x fs / 2048 Hz), about a third of an octave each above
// 300 Hz at 44.1 kHz. The DC term adds to band 0's energies only; bin 1023 and the Nyquist term
// belong to no band. Each band's weight (close to 1 / count) scales both of its energies alike,
// so it cancels in the band gain and only matters to rounding.
#pragma once

#include <array>

namespace corvane::vocoder {

struct VocoderBand {
    int bins;
    float weight;
};

inline constexpr int kBandCount = 26;
inline constexpr int kFirstBandBin = 1;

inline constexpr std::array<VocoderBand, kBandCount> kVocoderBandTable{{
    {2, 0.5f},         {1, 1.0f},        {1, 1.0f},         {1, 1.0f},         {2, 0.5f},
    {2, 0.5f},         {3, 0.33333334f}, {3, 0.3333333f},   {4, 0.25f},        {5, 0.2f},
    {7, 0.1428571f},   {8, 0.125f},      {11, 0.09090909f}, {13, 0.076923f},   {17, 0.0588235f},
    {21, 0.047619f},   {26, 0.0384615f}, {33, 0.030303f},   {42, 0.0238095f},  {53, 0.0188679f},
    {67, 0.0149253f},  {83, 0.0120482f}, {106, 0.009434f},  {133, 0.0075188f}, {168, 0.0059524f},
    {210, 0.0047619f},
}};

}  // namespace corvane::vocoder
