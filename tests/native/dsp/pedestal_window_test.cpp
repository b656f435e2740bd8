/*
 * Checks a raised-cosine window that stands on a pedestal of 0.05, at two lengths and in two
 * working precisions, and that lengths of zero or less write nothing.
 */
#include "dsp/pedestal_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::dsp {
namespace {

TEST(PedestalWindow, RisesFromItsPedestalToOneAndBackSymmetrically) {
    for (const int n : {512, 2048}) {
        // One entry more than the window, preset to -1, to catch a write past the end.
        std::vector<float> w(n + 1, -1.0f);
        if (n == 512) {
            FillPedestalWindow<long double>(w.data(), n);
        } else {
            FillPedestalWindow<double>(w.data(), n);
        }
        EXPECT_FLOAT_EQ(w[0], 0.05f) << n;
        EXPECT_FLOAT_EQ(w[n / 2], 1.0f) << n;
        // A quarter of the way in, the cosine part is at half height: 0.05 + 0.95 / 2 = 0.525.
        EXPECT_FLOAT_EQ(w[n / 4], 0.525f) << n;
        // Entry i mirrors entry n - i. The partner of entry 0 would be entry n, which is not part
        // of the window, so the loop starts at 1.
        for (int i = 1; i < n; ++i) EXPECT_NEAR(w[i], w[n - i], 1e-7f) << n << " " << i;
        EXPECT_EQ(w[n], -1.0f) << "wrote past the window";
    }
}

TEST(PedestalWindow, NothingForAnEmptyLength) {
    float w[2] = {7.0f, 7.0f};
    FillPedestalWindow<double>(w, 0);
    FillPedestalWindow<double>(w, -3);
    EXPECT_EQ(w[0], 7.0f);
}

}  // namespace
}  // namespace corvane::dsp
