// The echo's parameter block: three rows (Delay ms, Mix %, Feedback %), 64 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "echo_rows.h"
#include "framework/param_block.h"

// Three triples of three floats take 36 bytes, the pad axes 12 and the last four fields 16,
// together 64. The layout check below fails the build if a field breaks this.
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
CORVANE_CHECK_BLOCK_LAYOUT(EchoBlock, kEchoLayout, 64);

inline constexpr EchoBlock kEchoDefaults = corvane::DefaultBlock<EchoBlock>(kEchoRowTable);
