/*
 * Drives a delay line whose delay can change while it plays, and checks timing, sound and limits.
 * Ask leaves a request, and a Cursor, opened once per buffer, takes it up and walks the frames
 * with Next, Tap and Write in that order. A move halves the remaining distance in crossfaded
 * steps, then target returns to 0 to mark the finish. Most tests feed a ramp whose value is its
 * frame number, so a tap shows directly which frame was read.
 */
#include "dsp/crossfade_delay_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace corvane::dsp {
namespace {

using Fields = CrossfadeDelayRing::Fields;

// The number is even, so a two-channel cursor sees 88200 whole frames.
constexpr long kMonoRing = 176400;

std::unique_ptr<CrossfadeDelayRing> MonoRing(float delay) {
    auto ring = std::make_unique<CrossfadeDelayRing>(kMonoRing, kMonoRing, delay);
    ring->Reset(kMonoRing, delay);
    return ring;
}

// Runs `frames` mono frames from frame `first` on in buffers of `bufferFrames`, writing input(n)
// into the ring and handing each frame's fields and tap to onFrame(n, fields, tap).
template <class Input, class OnFrame>
long Drive(CrossfadeDelayRing& ring, long first, long frames, long bufferFrames, Input input,
           OnFrame onFrame) {
    for (long n = first; n < first + frames;) {
        CrossfadeDelayRing::Cursor cursor(ring, 1);
        for (const long end = std::min(n + bufferFrames, first + frames); n < end; ++n) {
            cursor.Next();
            // The tap is read before this frame is written. A delay of 1 therefore gives the
            // previous frame, while a delay of 0 would reach the oldest slot, the one about to be
            // overwritten.
            onFrame(n, cursor.fields(), cursor.Tap(0));
            cursor.Write(input(n));
        }
    }
    return first + frames;
}

// A float holds whole numbers exactly up to 2^24, far above the frame numbers used here, so taps
// can be compared with EXPECT_EQ.
float Ramp(long n) { return static_cast<float>(n); }
void Ignore(long, const Fields&, float) {}

// The countdown starts at the step length and runs down through 0, so a step takes stepLength + 1
// frames and this holds on its first frame.
bool StepBegins(const Fields& f) { return f.stepping && f.countdown == f.stepLength; }

TEST(CrossfadeDelayRing, MoveHalvesInStepsAndFinishesAtTheSameFrameForEveryBufferLength) {
    // The distance is 44100 - 17640 = 26460, and a step is as long as the distance left. After
    // three halvings 3307.5 remains, and from there the floor of 4096 applies.
    std::vector<std::int32_t> expectedSteps{26460, 13230, 6615};
    expectedSteps.resize(24, 4096);
    for (const long bufferFrames : {441L, 1323L, 4410L, 44100L}) {
        auto ring = MonoRing(17640.0f);
        ring->Ask(44100.0f);
        std::vector<std::int32_t> steps;
        long finish = -1;
        Drive(*ring, 0, 140000, bufferFrames, Ramp, [&](long n, const Fields& f, float) {
            if (StepBegins(f)) steps.push_back(f.stepLength);
            // A target of 0 alone also describes an idle ring that was never asked, so the hold
            // length of 1024 is needed to recognise a finish.
            if (finish < 0 && f.target == 0.0f && f.stepLength == 1024) finish = n;
        });
        EXPECT_EQ(steps, expectedSteps) << bufferFrames;
        // The 24 step lengths add up to 46305 + 21 * 4096 = 132321, and one extra frame per step
        // makes 132345.
        EXPECT_EQ(finish, 132345) << bufferFrames;
        EXPECT_EQ(ring->fields().readDelay, 44100.0f);
        EXPECT_EQ(ring->fields().destination, 44100.0f);
        EXPECT_EQ(ring->fields().target, 0.0f);
    }
}

TEST(CrossfadeDelayRing, TheDelayItStandsOnAskedAgainHoldsWithoutACrossfade) {
    auto ring = MonoRing(17640.0f);
    long n = Drive(*ring, 0, 1000, 441, Ramp, Ignore);
    ring->Ask(17640.0f);
    bool finished = false;
    Drive(*ring, n, 4000, 441, Ramp, [&](long frame, const Fields& f, float tap) {
        EXPECT_FALSE(f.stepping) << frame;
        // Before this frame the tap points at slots that have not been written since the reset.
        if (frame >= 17640) {
            EXPECT_EQ(tap, frame - 17640.0f) << frame;
        }
        finished = finished || (f.target == 0.0f && f.stepLength == 1024);
    });
    EXPECT_TRUE(finished);
}

TEST(CrossfadeDelayRing, DelayZeroPlaysOneFrameBehindAtOnceAndKeepsTheDestination) {
    auto ring = MonoRing(17640.0f);
    long n = Drive(*ring, 0, 30000, 441, Ramp, Ignore);
    ring->Ask(0.0f);
    Drive(*ring, n, 2000, 441, Ramp, [&](long frame, const Fields& f, float tap) {
        EXPECT_FALSE(f.stepping);
        EXPECT_EQ(tap, frame - 1.0f) << frame;
    });
    // Zero takes effect without a move, so the destination still names the last real delay while
    // the read delay becomes one frame.
    EXPECT_EQ(ring->fields().destination, 17640.0f);
    EXPECT_EQ(ring->fields().readDelay, 1.0f);
}

TEST(CrossfadeDelayRing, ARequestIsTakenUpWithinOneIdleCycle) {
    // 2049 frames after a reset (steps of 2048), 1025 after a finish (the hold of 1024).
    for (const long wait : {0L, 1L, 700L, 2048L, 2049L, 5000L}) {
        auto ring = MonoRing(17640.0f);
        long n = Drive(*ring, 0, wait, 1, Ramp, Ignore);
        ring->Ask(20000.0f);
        long begins = -1;
        n = Drive(*ring, n, 3000, 1, Ramp, [&](long frame, const Fields& f, float) {
            if (begins < 0 && StepBegins(f)) begins = frame;
        });
        EXPECT_GE(begins, wait);
        EXPECT_LT(begins - wait, 2049) << wait;

        long finish = -1;
        // The move covers 2360 frames, less than the floor, so each step takes 4097 frames. 120000
        // frames hold 29 of them, more than the 24 that the longer move above needed.
        n = Drive(*ring, n, 120000, 441, Ramp, [&](long frame, const Fields& f, float) {
            if (finish < 0 && f.target == 0.0f) finish = frame;
        });
        ASSERT_GE(finish, 0);
        ring->Ask(10000.0f);
        begins = -1;
        Drive(*ring, n, 3000, 1, Ramp, [&](long frame, const Fields& f, float) {
            if (begins < 0 && StepBegins(f)) begins = frame;
        });
        EXPECT_LT(begins - n, 1025) << wait;
    }
}

TEST(CrossfadeDelayRing, ADelayChangeDoesNotClick) {
    // The tap of a 350 Hz sine moves no faster than the sine itself, across a move and a
    // request taken up in the middle of the idle countdown, near a peak of the tap.
    const double w = 2.0 * std::numbers::pi * 350.0 / 44100.0;
    auto sine = [w](long n) { return static_cast<float>(std::sin(w * n)); };
    const float sineStep = static_cast<float>(w);
    auto ring = MonoRing(4000.0f);
    float previous = 0.0f;
    float largest = 0.0f;
    auto watch = [&](long, const Fields&, float tap) {
        largest = std::max(largest, std::fabs(tap - previous));
        previous = tap;
    };
    long n = Drive(*ring, 0, 9000, 512, sine, watch);
    // 9000 frames are four idle cycles of 2049 and 804 frames of a fifth, so this request arrives
    // in mid-countdown.
    ring->Ask(13230.0f);
    n = Drive(*ring, n, 60000, 512, sine, watch);
    ring->Ask(1234.5f);
    Drive(*ring, n, 150000, 512, sine, watch);
    // The limit is about 0.075 per frame, whereas a hard switch between two taps of a unit sine
    // could jump by up to 2.
    EXPECT_LT(largest, 1.5f * sineStep);
    EXPECT_EQ(ring->fields().readDelay, 1234.5f);
}

TEST(CrossfadeDelayRing, DelaysAreHeldWithinTheRingsFrames) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        float asked;
        int channels;
        float target;
        float readDelay;  // after take-up
    };
    const Row rows[] = {
        {kNaN, 1, 0.0f, 0.0f},        {-5.0f, 2, 0.0f, 0.0f},          {-kInf, 1, 0.0f, 0.0f},
        {1e9f, 1, 176400.0f, 500.0f}, {1e9f, 2, 88200.0f, 500.0f},     {kInf, 2, 88200.0f, 500.0f},
        {-1e9f, 2, 0.0f, 0.0f},       {88200.0f, 2, 88200.0f, 500.0f},
    };
    for (const Row& row : rows) {
        auto ring = MonoRing(500.0f);
        ring->Ask(row.asked);
        {
            CrossfadeDelayRing::Cursor cursor(*ring, row.channels);
            EXPECT_EQ(cursor.fields().target, row.target) << row.asked;
            // Opening the cursor is enough to take up a request. A target of 0 changes the read
            // delay at once, while any other leaves it at 500 for the steps to move.
            EXPECT_EQ(cursor.fields().readDelay, row.readDelay) << row.asked;
        }
    }
    // A reset's delay and a stereo walk of a mono ring's delay are held the same way.
    auto ring = MonoRing(1e9f);
    EXPECT_EQ(ring->fields().readDelay, 176400.0f);
    ring->Reset(kMonoRing, kNaN);
    EXPECT_EQ(ring->fields().readDelay, 0.0f);
    ring->Reset(kMonoRing, 150000.0f);
    { CrossfadeDelayRing::Cursor cursor(*ring, 2); }
    // The delay set for 176400 mono frames does not fit 88200 stereo frames, so opening a stereo
    // cursor shortens it.
    EXPECT_EQ(ring->fields().readDelay, 88200.0f);
}

TEST(CrossfadeDelayRing, ADestinationBelowOneFrameNeverReadsTheSlotAboutToBeOverwritten) {
    // The ring holds 1.0 except where nothing was written yet; the old slot would fade in 0.
    auto one = [](long) { return 1.0f; };
    auto ring = MonoRing(17640.0f);
    long n = Drive(*ring, 0, 20000, 441, one, Ignore);
    ring->Ask(0.48f);
    float lowest = 2.0f;
    // The two drives make 170000 frames, fewer than the ring's 176400, so the slot about to be
    // overwritten still holds 0 throughout and one read of it would pull the minimum down.
    Drive(*ring, n, 150000, 441, one,
          [&](long, const Fields&, float tap) { lowest = std::min(lowest, tap); });
    EXPECT_GE(lowest, 0.999f);
    EXPECT_EQ(ring->fields().readDelay, 1.0f);
}

TEST(CrossfadeDelayRing, ARequestRacingTheStreamingLoopIsTheOneReached) {
    auto ring = MonoRing(1000.0f);
    std::atomic<bool> done{false};
    std::thread setter([&] {
        for (int i = 0; i < 2000; ++i) ring->Ask(static_cast<float>(1000 + (i * 37) % 50000));
        ring->Ask(31234.0f);
        // Set after the last Ask, so once the loop sees it, 31234 has been requested and no
        // further request can follow.
        done.store(true);
    });
    long n = 0;
    while (!done.load()) n = Drive(*ring, n, 64, 64, Ramp, Ignore);
    setter.join();
    // The 26460-frame move above finished in 132345 frames, so 200000 leave room for this one and
    // for a step already running.
    Drive(*ring, n, 200000, 441, Ramp, Ignore);
    EXPECT_EQ(ring->fields().readDelay, 31234.0f);
    EXPECT_EQ(ring->fields().target, 0.0f);
}

TEST(CrossfadeDelayRing, AResetDropsAPendingRequest) {
    auto ring = MonoRing(1000.0f);
    ring->Ask(5000.0f);
    ring->Reset(kMonoRing, 2000.0f);
    // 10000 frames span more than four idle cycles of 2049, long enough for a surviving request to
    // start a step.
    Drive(*ring, 0, 10000, 441, Ramp, [](long frame, const Fields& f, float) {
        EXPECT_FALSE(f.stepping) << frame;
        EXPECT_EQ(f.readDelay, 2000.0f);
    });
}

TEST(CrossfadeDelayRing, RingLengthIsHeldToItsCapacityAndWholeStereoFrames) {
    struct Row {
        long asked;
        std::int32_t length;
    };
    // Lengths above the capacity are cut to it, odd ones lose a sample (7 becomes 6), and 4 is the
    // least.
    for (const Row row :
         {Row{176400, 176400}, Row{200000, 176400}, Row{0, 4}, Row{-3, 4}, Row{7, 6}}) {
        CrossfadeDelayRing ring(kMonoRing, 100, 1.0f);
        ring.Reset(row.asked, 1.0f);
        EXPECT_EQ(ring.fields().ringLength, row.length) << row.asked;
    }
}

}  // namespace
}  // namespace corvane::dsp
