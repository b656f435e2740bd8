#include "smallspace_dsp.h"

namespace corvane::smallspace {
namespace {

// Distances in samples behind the head; sections 2 and 3 lie inside 1, 6 inside 5.
constexpr dsp::AllpassSection kSections[] = {
    {3, 1541, 0.3f},    {4, 369, 0.7f},     {370, 1345, 0.5f},
    {1742, 3066, 0.5f}, {6647, 8386, 0.3f}, {6648, 7078, 0.6f},
};
constexpr dsp::SignedTap kLeftTaps[] = {{6007, 0.5f}, {1600, -0.5f}, {8446, -0.5f}, {9318, 0.4f}};
constexpr dsp::SignedTap kRightTaps[] = {{1599, 0.5f}, {6000, 0.5f}, {8453, 0.5f}, {9345, 0.4f}};

}  // namespace

// Diffusion up to 100 % gives D up to 1.40: the largest section gain 0.7 x 1.4 = 0.98.
constinit const dsp::NestedAllpassTable kRoomTable{
    .sections = kSections,
    .loopTap = 13106,
    .leftTaps = kLeftTaps,
    .rightTaps = kRightTaps,
    .secondInput = 6646,
    .secondInputAfter = 4,
    .diffusionCeiling = 1.40f,
};

}  // namespace corvane::smallspace
