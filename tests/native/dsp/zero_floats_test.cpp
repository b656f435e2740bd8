/*
 * Holds ZeroFloats to clearing the first count floats and no more: elements past the count keep
 * their values, and a count of zero or below changes nothing.
 */
#include "dsp/zero_floats.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::dsp {
namespace {

TEST(ZeroFloats, ClearsExactlyTheCountGiven) {
    struct Row {
        long count;
        std::vector<float> expected;
    };
    const Row rows[] = {{3, {0, 0, 0, 4, 5}}, {0, {1, 2, 3, 4, 5}}, {-2, {1, 2, 3, 4, 5}}};
    for (const auto& row : rows) {
        std::vector<float> buffer{1, 2, 3, 4, 5};
        ZeroFloats(buffer.data(), row.count);
        EXPECT_EQ(buffer, row.expected) << "count " << row.count;
    }
}

}  // namespace
}  // namespace corvane::dsp
