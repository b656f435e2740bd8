// The echo's parameter block: three rows (Delay ms, Mix %, Feedback %), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

struct EchoBlock {
    corvane::ParamTriple delay;
    corvane::ParamTriple mix;
    corvane::ParamTriple feedback;
    corvane::PadAxis padAxes[3];
    float outputLevelL;
    float outputLevelR;
    std::int32_t padX;
    std::int32_t padY;
};

inline constexpr corvane::BlockLayout kEchoLayout = corvane::TripleBlockLayout(3);
static_assert(sizeof(EchoBlock) == 64 && kEchoLayout.size == 64);
static_assert(offsetof(EchoBlock, padAxes) == kEchoLayout.axis[0]);
static_assert(offsetof(EchoBlock, padY) == kEchoLayout.padY);

inline constexpr EchoBlock kEchoDefaults = {{0.0f, 1000.0f, 2000.0f},
                                            {0.0f, 50.0f, 100.0f},
                                            {0.0f, 0.0f, 100.0f},
                                            {0, 0, 0},
                                            0.0f,
                                            0.0f,
                                            200,
                                            120};
