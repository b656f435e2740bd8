/*
 * Places the heads of the delay tape for a room, spread and sample rate. LayoutDepths does the
 * arithmetic and touches no object: it stacks the regions one below the other and yields a depth
 * per head. Layout turns those depths into offsets and restarts the position and wrap index that
 * Advance works with. Clear changes only the samples, so moving the heads and emptying the tape
 * are separate calls.
 */
#include "reverb_delay_memory.h"

#include <algorithm>

#include "dsp/zero_floats.h"

namespace corvane::ambiora {
namespace {

// Lists heads 0 to 42, then 65 to 74, then 43 to 64, which is their order of depth. Advance<true>
// examines a single head per frame, so with a wrong order another head would run past the end of
// the memory unnoticed.
constexpr std::array<std::uint8_t, head::kCount> StereoWrapOrder() {
    std::array<std::uint8_t, head::kCount> order{};
    int next = 0;
    for (int i = 0; i < head::kLeftInputWrite; ++i) order[next++] = i;
    for (int i = head::kRightDiffuser; i < head::kCount; ++i) order[next++] = i;
    for (int i = head::kLeftInputWrite; i < head::kRightDiffuser; ++i) order[next++] = i;
    return order;
}

}  // namespace

const std::array<std::uint8_t, head::kCount> ReverbDelayMemory::kStereoWrapOrder =
    StereoWrapOrder();

HeadDepths LayoutDepths(int room, int spread, int sampleRate) noexcept {
    // Clamping comes before the tables are indexed with room - 1 and spread - 1: a room of 0 uses
    // the first entry.
    room = std::clamp(room, 1, kRoomCount);
    spread = std::clamp(spread, 1, kSpreadCount);
    sampleRate = std::clamp(sampleRate, kLowestLayoutRate, kHighestLayoutRate);
    const auto& lengths = kRoomTable[room - 1];
    HeadDepths depth{};

    // Depth 1 is the last float of the memory; depth 0 would address one float past it.
    depth[head::kFeedbackTop] = 1;
    int sum = 0;  // S_(k-1)
    for (int line = 0; line < kLineCount; ++line) {
        depth[head::LineInput(line)] = sum + lengths[0];
        sum += lengths[line];
        depth[head::LineRead(line)] = sum + 1;
    }
    // Each side's diffuser below the lines, the right one below the left.
    int sideStart = sum + 1;
    for (int side = 0; side < 2; ++side) {
        const auto& taps = kDiffuserTapTable[room - 1][side];
        for (int section = 0; section < kSectionCount; ++section) {
            depth[head::DiffuserNear(side, section)] = sideStart + taps[section].nearHead;
            depth[head::DiffuserFar(side, section)] = sideStart + taps[section].farHead;
        }
        // The next region starts two floats below this side's deepest head, so the regions cannot
        // overlap.
        sideStart += taps[kSectionCount - 1].farHead + 2;
    }

    // The early reflections: input stage, taps and output stage, left then right.
    const double factor =
        double(sampleRate) * double(kSpreadScale[spread - 1]) * double(2.2675737e-5f);
    const int leftStart = sideStart;
    depth[head::kLeftInputWrite] = leftStart;
    const int leftRead = leftStart + kLeftEarlyInputLength[spread - 1];
    depth[head::kLeftInputRead] = leftRead;
    // The first left tap sits one float past the read head at every rate and spread, so the loop
    // starts at 1.
    depth[head::kLeftTap] = leftRead + 1;
    for (int tap = 1; tap < kTapCount; ++tap) {
        depth[head::kLeftTap + tap] = leftRead + static_cast<int>(factor * kLeftTapTimes[tap]);
    }
    const int leftLast = depth[head::kLeftTap + kTapCount - 1];
    depth[head::kLeftOutputRead] = leftLast + kLeftOutputStageLength;
    depth[head::kRightInputWrite] = leftLast + kLeftOutputStageLength + 1;
    const int rightRead = depth[head::kRightInputWrite] + kRightEarlyInputLength[spread - 1];
    depth[head::kRightInputRead] = rightRead;
    for (int tap = 0; tap < kTapCount; ++tap) {
        depth[head::kRightTap + tap] = rightRead + static_cast<int>(factor * kRightTapTimes[tap]);
    }
    depth[head::kRightOutputRead] =
        depth[head::kRightTap + kTapCount - 1] + kRightOutputStageLength;
    return depth;
}

void ReverbDelayMemory::Layout(int room, int spread, int sampleRate) noexcept {
    const HeadDepths depth = LayoutDepths(room, spread, sampleRate);
    position_ = 0;
    // With the position at 0 an offset is the float's own index. The head at depth 1 gets 171623,
    // and the first Advance returns it to index 0.
    for (int i = 0; i < head::kCount; ++i) offset_[i] = kMemoryFloats - depth[i];
    wrapIndex_ = 0;
}

void ReverbDelayMemory::Clear() noexcept { dsp::ZeroFloats(start_, kMemoryFloats); }

}  // namespace corvane::ambiora
