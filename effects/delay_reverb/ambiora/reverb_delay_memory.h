// The large reverb's delay memory: one float tape that every delay of its network reads and
// writes through heads, positions that all advance by one float per frame. A head at depth p
// after a layout addresses float (length - p), so a value one head writes is met by every deeper
// head exactly the difference in depths later. The heads keep their order as they advance, so
// one comparison per frame returns them from the end of the memory to its start, in turn: the
// head due next at the end is the only one examined.
//
// The heads are numbered in the order they reach the end of the memory after a layout: the
// feedback network's write point and lines, the left late diffuser, the early reflections (both
// sides) and last the right late diffuser, which only stereo streams advance; in stereo its heads
// come due right after the left diffuser's.
#pragma once

#include <array>
#include <cstdint>

#include "ambiora_tables.h"

namespace corvane::ambiora {

// Enough for every room and spread at the highest layout rate.
inline constexpr long kMemoryFloats = 171624;
// The rate range a layout uses; beyond it the rate takes the nearer end. From 1000 Hz up every
// head lies at its own depth.
inline constexpr int kLowestLayoutRate = 1000;
inline constexpr int kHighestLayoutRate = 192000;

namespace head {

inline constexpr int kFeedbackTop = 0;
constexpr int LineInput(int line) { return 1 + 2 * line; }
constexpr int LineRead(int line) { return 2 + 2 * line; }
inline constexpr int kLeftDiffuser = 33;
inline constexpr int kLeftInputWrite = 43;
inline constexpr int kLeftInputRead = 44;
inline constexpr int kLeftTap = 45;
inline constexpr int kLeftOutputRead = 53;
inline constexpr int kRightInputWrite = 54;
inline constexpr int kRightInputRead = 55;
inline constexpr int kRightTap = 56;
inline constexpr int kRightOutputRead = 64;
inline constexpr int kRightDiffuser = 65;
inline constexpr int kMonoCount = 65;
inline constexpr int kCount = 75;

// A side's ten diffuser heads lie in depth order: section 1 near and far, 3 near, 2 near and
// far, 3 far, 4 near and far, 5 near and far (section 2 lies inside section 3).
constexpr int DiffuserNear(int side, int section) {
    constexpr int kNear[kSectionCount] = {0, 3, 2, 6, 8};
    return (side == 0 ? kLeftDiffuser : kRightDiffuser) + kNear[section];
}
constexpr int DiffuserFar(int side, int section) {
    constexpr int kFar[kSectionCount] = {1, 4, 5, 7, 9};
    return (side == 0 ? kLeftDiffuser : kRightDiffuser) + kFar[section];
}

}  // namespace head

using HeadDepths = std::array<int, head::kCount>;

// Every head's depth for a room size and spread (each held to 1..10) at a rate (held to the
// layout range).
HeadDepths LayoutDepths(int room, int spread, int sampleRate) noexcept;

// The heads over a memory of kMemoryFloats floats that their owner allocated; copied by value
// into the streaming walk and back. All heads advance together, so a head is kept as its
// distance from one common position, which alone moves each frame.
class ReverbDelayMemory {
  public:
    explicit ReverbDelayMemory(float* memory) noexcept : start_(memory) {}

    // Places every head for a room size, spread and rate; the contents stay as they are.
    void Layout(int room, int spread, int sampleRate) noexcept;
    void Clear() noexcept;

    float& operator[](int index) const noexcept { return start_[position_ + offset_[index]]; }

    // One frame passed: every head moves on by one float, and the head due next at the end
    // returns to the start once it reaches the end. A mono stream neither moves nor returns the
    // right late diffuser's heads.
    template <bool kStereo>
    void Advance() noexcept {
        constexpr int kHeads = kStereo ? head::kCount : head::kMonoCount;
        ++position_;
        const int due = kStereo ? kStereoWrapOrder[wrapIndex_] : wrapIndex_;
        if (position_ + offset_[due] >= kMemoryFloats) {
            offset_[due] -= kMemoryFloats;
            if (++wrapIndex_ == kHeads) {
                // Every head has returned once: the position starts again from 0.
                wrapIndex_ = 0;
                for (int i = 0; i < kHeads; ++i) offset_[i] += position_;
                position_ = 0;
            }
        }
    }

    // The depth a head now lies at (its floats before the end of the memory).
    long DepthOf(int index) const noexcept { return kMemoryFloats - position_ - offset_[index]; }
    int wrapIndex() const noexcept { return wrapIndex_; }

  private:
    static const std::array<std::uint8_t, head::kCount> kStereoWrapOrder;

    float* start_;
    int position_ = 0;
    std::array<int, head::kCount> offset_{};
    int wrapIndex_ = 0;
};

}  // namespace corvane::ambiora
