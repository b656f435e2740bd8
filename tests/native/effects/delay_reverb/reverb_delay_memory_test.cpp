/*
 * Checks where the reverb's read and write heads lie in one shared delay memory and how they move
 * through it. LayoutDepths turns a room, a spread and a rate into one depth per head, and
 * ReverbDelayMemory starts from such a layout and advances the heads frame by frame. A depth is
 * the number of frames until a head passes the end of the memory and wraps, so the layout must
 * keep depths distinct, ordered and within the memory.
 */
#include "reverb_delay_memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane::ambiora {
namespace {

// The heads in the order they reach the end of the memory in stereo (mono leaves out the right
// late diffuser).
std::vector<int> StereoOrder() {
    // Index order and depth order differ. The right late diffuser has the highest indexes, so that
    // mono can use a prefix of the table, but its depths lie before those of the left input stage.
    std::vector<int> order;
    for (int i = 0; i < head::kLeftInputWrite; ++i) order.push_back(i);
    for (int i = head::kRightDiffuser; i < head::kCount; ++i) order.push_back(i);
    for (int i = head::kLeftInputWrite; i < head::kRightDiffuser; ++i) order.push_back(i);
    return order;
}

TEST(ReverbDelayMemory, SmallestRoomAndSpreadLayOutAsWorkedThrough) {
    const HeadDepths depth = LayoutDepths(1, 1, 44100);
    struct Head {
        int index;
        int depth;
    };
    // Listed by rising depth, with some heads in between left out. A change to one section's
    // length shifts the heads that are laid after it.
    const Head expected[] = {
        {head::kFeedbackTop, 1},          {head::LineInput(0), 487},
        {head::LineRead(0), 488},         {head::LineInput(15), 16580},
        {head::LineRead(15), 17941},      {head::DiffuserNear(0, 0), 17943},
        {head::DiffuserFar(0, 4), 18368}, {head::DiffuserNear(1, 0), 18372},
        {head::DiffuserFar(1, 4), 18791}, {head::kLeftInputWrite, 18793},
        {head::kLeftInputRead, 18836},    {head::kLeftOutputRead, 20680},
        {head::kRightInputWrite, 20681},  {head::kRightInputRead, 20728},
        {head::kRightOutputRead, 22656},
    };
    for (const Head& h : expected) EXPECT_EQ(depth[h.index], h.depth) << "head " << h.index;
    // Each side's taps lie between its input read and its output read: 18836 to 20680 on the left,
    // 20728 to 22656 on the right.
    const int leftTaps[] = {18837, 19513, 19794, 19899, 20317, 20481, 20546, 20617};
    const int rightTaps[] = {20929, 21326, 21565, 22002, 22228, 22333, 22473, 22595};
    for (int tap = 0; tap < kTapCount; ++tap) {
        EXPECT_EQ(depth[head::kLeftTap + tap], leftTaps[tap]) << "left tap " << tap;
        EXPECT_EQ(depth[head::kRightTap + tap], rightTaps[tap]) << "right tap " << tap;
    }
}

TEST(ReverbDelayMemory, DeepestHeadPerRoomSpreadAndRate) {
    struct Case {
        int room, spread, rate, deepest;
    };
    // 192000 and 384000 Hz give the same depth, so the layout has stopped growing with the rate by
    // then; between 44100 and 48000 it still grows by 845.
    for (const Case c :
         {Case{3, 4, 44100, 39105}, Case{10, 10, 44100, 139589}, Case{10, 10, 48000, 140434},
          Case{10, 10, 192000, 171624}, Case{10, 10, 384000, 171624}, Case{9, 10, 48000, 112956}}) {
        EXPECT_EQ(LayoutDepths(c.room, c.spread, c.rate)[head::kRightOutputRead], c.deepest)
            << c.room << "/" << c.spread << " at " << c.rate;
    }
    // Left tap 0 lies one frame below the input stage at every rate; right tap 0 scales.
    for (const int rate : {8000, 44100, 192000}) {
        const HeadDepths depth = LayoutDepths(4, 4, rate);
        EXPECT_EQ(depth[head::kLeftTap], depth[head::kLeftInputRead] + 1) << rate;
    }
    // The distance from the input read is compared, not the depth itself, because the heads before
    // it move with the rate too. For room 1 and spread 1 at 44100 Hz that distance is 20929 -
    // 20728 = 201.
    EXPECT_LT(
        LayoutDepths(4, 4, 8000)[head::kRightTap] - LayoutDepths(4, 4, 8000)[head::kRightInputRead],
        LayoutDepths(4, 4, 44100)[head::kRightTap] -
            LayoutDepths(4, 4, 44100)[head::kRightInputRead]);
}

TEST(ReverbDelayMemory, EveryRoomSpreadAndRateLaysDistinctOrderedHeadsInsideTheMemory) {
    const std::vector<int> order = StereoOrder();
    // The rates go from 1 to the largest 32-bit int, so the order has to hold at both extremes and
    // not just at rates in use.
    for (const int rate :
         {1, 645, 1000, 8000, 11025, 22050, 44100, 48000, 96000, 192000, 384000, 0x7fffffff}) {
        for (int room = 1; room <= kRoomCount; ++room) {
            for (int spread = 1; spread <= kSpreadCount; ++spread) {
                const HeadDepths depth = LayoutDepths(room, spread, rate);
                const std::string where = std::to_string(room) + "/" + std::to_string(spread) +
                                          " at " + std::to_string(rate);
                ASSERT_EQ(depth[order.front()], 1) << where;
                for (size_t i = 1; i < order.size(); ++i) {
                    // Strictly rising depths mean that no two heads share a position. With the
                    // first at 1 and the last within the memory, the heads between them need no
                    // range check of their own.
                    ASSERT_LT(depth[order[i - 1]], depth[order[i]]) << where << ", head " << i;
                }
                ASSERT_LE(depth[order.back()], kMemoryFloats) << where;
            }
        }
    }
    // Indexes outside the tables take the nearer end.
    EXPECT_EQ(LayoutDepths(0, -1, 44100), LayoutDepths(1, 1, 44100));
    EXPECT_EQ(LayoutDepths(99, 11, 44100), LayoutDepths(10, 10, 44100));
}

TEST(ReverbDelayMemory, AfterOneMemoryLengthEveryHeadReturnedOnceToItsDepth) {
    // The memory object works on this raw pointer, so the array is declared outside the loop and
    // outlives both passes.
    auto floats = std::make_unique<float[]>(kMemoryFloats);
    for (const bool stereo : {false, true}) {
        ReverbDelayMemory memory(floats.get());
        memory.Layout(10, 10, 192000);
        const HeadDepths laid = LayoutDepths(10, 10, 192000);
        // Mono advances just the first kMonoCount heads, so the final comparison covers those
        // alone.
        const int heads = stereo ? head::kCount : head::kMonoCount;
        for (long frame = 0; frame < kMemoryFloats; ++frame) {
            stereo ? memory.Advance<true>() : memory.Advance<false>();
            if (frame == 0) {
                // This head is laid at depth 1, so the very first frame takes it past the end and
                // round to the full memory length.
                EXPECT_EQ(memory.DepthOf(head::kFeedbackTop), kMemoryFloats);
            }
            // These two are laid shallowest and deepest, so they are the first and the last to
            // wrap.
            for (const int i : {head::kFeedbackTop, head::kRightOutputRead}) {
                ASSERT_GE(memory.DepthOf(i), 1) << frame;
                ASSERT_LE(memory.DepthOf(i), kMemoryFloats) << frame;
            }
        }
        // A head moves one float per frame, so kMemoryFloats frames bring it back to its laid
        // depth, and the wrap index must have come round to 0 as well.
        EXPECT_EQ(memory.wrapIndex(), 0) << stereo;
        for (int i = 0; i < heads; ++i) EXPECT_EQ(memory.DepthOf(i), laid[i]) << stereo << " " << i;
    }
}

}  // namespace
}  // namespace corvane::ambiora
