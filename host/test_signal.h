// The built-in test input of `corvane process PLUGIN`: a different tone on each stereo channel,
// so that a channel swap or a mono collapse is audible and measurable.
#pragma once

#include <cstdint>
#include <vector>

#include "wav_format.h"

inline constexpr uint32_t kTestSignalRate = 44100;
inline constexpr double kTestSignalSeconds = 2.0;

// 16-bit stereo at 44.1 kHz.
WavFormat TestSignalFormat();

// Interleaved samples: 440 Hz left and 660 Hz right at half scale, with short fades at both ends.
std::vector<int16_t> MakeTestSignal();
