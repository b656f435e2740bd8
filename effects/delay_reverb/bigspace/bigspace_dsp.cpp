#include "bigspace_dsp.h"

namespace corvane::bigspace {
namespace {

// Distances in samples behind the head; sections 4 lies inside 3, 6 and 7 inside 5.
constexpr dsp::AllpassSection kSections[] = {
    {3, 334, 0.3f},      {335, 846, 0.3f},     {1768, 5623, 0.5f},    {1769, 4051, 0.25f},
    {7121, 12413, 0.5f}, {7122, 10455, 0.25f}, {10456, 11779, 0.25f},
};
constexpr dsp::SignedTap kLeftTaps[] = {{851, 0.6f}, {7001, -0.2f}, {12415, 0.1f}};
constexpr dsp::SignedTap kRightTaps[] = {{657, -0.7f}, {1002, 0.2f}, {12421, -0.1f}};

}  // namespace

// Diffusion up to 140 % gives D up to 1.96: the largest section gain 0.5 x 1.96 = 0.98.
constinit const dsp::NestedAllpassTable kHallTable{
    .sections = kSections,
    .loopTap = 12420,
    .leftTaps = kLeftTaps,
    .rightTaps = kRightTaps,
    .diffusionCeiling = 1.96f,
};

}  // namespace corvane::bigspace
