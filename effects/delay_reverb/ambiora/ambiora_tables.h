// The constant tables from which the large reverb lays out its delay memory: the sixteen line
// lengths of each room size, the late diffuser's heads per room size, the early-reflection tap
// times at 44.1 kHz, the early input-stage lengths and the spread scales. Room sizes and spreads
// run 1..10 and index these tables at [n - 1]. The rows are used exactly as listed, including
// the few lengths smaller than their predecessor.
#pragma once

#include <array>

namespace corvane::ambiora {

inline constexpr int kRoomCount = 10;
inline constexpr int kSpreadCount = 10;
inline constexpr int kLineCount = 16;
inline constexpr int kSectionCount = 5;
inline constexpr int kTapCount = 8;

// Line lengths L[0..15] in frames; L[0] is the smallest of every row.
extern const std::array<std::array<int, kLineCount>, kRoomCount> kRoomTable;

// One late diffuser section's heads for one side, in frames below the side's start.
struct DiffuserSectionTaps {
    int nearHead;
    int farHead;
};
// [room - 1][side: 0 left, 1 right][section - 1].
extern const std::array<std::array<std::array<DiffuserSectionTaps, kSectionCount>, 2>, kRoomCount>
    kDiffuserTapTable;

// Tap times in frames at 44.1 kHz and spread scale 1; left tap 0 is never scaled.
extern const std::array<float, kTapCount> kLeftTapTimes;
extern const std::array<float, kTapCount> kRightTapTimes;

// Input-stage lengths per spread, left and right.
extern const std::array<int, kSpreadCount> kLeftEarlyInputLength;
extern const std::array<int, kSpreadCount> kRightEarlyInputLength;

inline constexpr int kLeftOutputStageLength = 63;
inline constexpr int kRightOutputStageLength = 61;

// The tap time factor of each spread.
extern const std::array<float, kSpreadCount> kSpreadScale;

}  // namespace corvane::ambiora
