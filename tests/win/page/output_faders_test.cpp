/*
 * These tests drag, type and click on the output faders, then compare the filter's levels with
 * what the controls show. Positions run downwards, from 18 dB at 0 through 0 dB at 150 to -18 dB
 * at 300, so one step is 0.12 dB.
 */
#include "page/page_fixture.h"

namespace {

TEST_F(PageTest, LinkedDragToTheTopSetsBothChannels) {
    Click(IDC_LINK);
    Drag(IDC_FADER_L, 0);
    EXPECT_EQ(18.0f, filter_.levelL);
    EXPECT_EQ(18.0f, filter_.levelR);
    EXPECT_EQ("18.0", Text(IDC_LEVEL_R));
    EXPECT_EQ(0, Position(IDC_FADER_L));
    EXPECT_EQ(0, Position(IDC_FADER_R));
}

TEST_F(PageTest, UnlinkedDragMovesOneChannel) {
    Drag(IDC_FADER_R, 300);
    EXPECT_EQ(-18.0f, filter_.levelR);
    EXPECT_EQ(0.0f, filter_.levelL);
}

TEST_F(PageTest, TypedLevelsAreClampedAndMoveTheFader) {
    // -0.5 dB lies 18.5 dB below the top, and 18.5 / 0.12 = 154.17 is cut to position 154.
    const struct {
        const char* typed;
        const char* shown;
        int position;
    } cases[] = {
        {"25", "18.0", 0}, {"-30", "-18.0", 300}, {"-0.5", "-0.5", 154}, {"0", "0.0", 150}};
    for (const auto& c : cases) {
        TypeAndLeave(IDC_LEVEL_L, c.typed);
        EXPECT_EQ(c.shown, Text(IDC_LEVEL_L)) << c.typed;
        EXPECT_EQ(c.position, Position(IDC_FADER_L)) << c.typed;
    }
}

TEST_F(PageTest, TypingIntoOneLinkedEditLeavesTheOther) {
    Click(IDC_LINK);
    TypeAndLeave(IDC_LEVEL_R, "6");
    EXPECT_EQ(6.0f, filter_.levelR);
    EXPECT_EQ(0.0f, filter_.levelL);
}

TEST_F(PageTest, ZeroDbButtonResetsBothWhenLinked) {
    // The faders start apart, at 14.4 and 7.2 dB, and are linked only afterwards, so the one
    // button has to reset both.
    Drag(IDC_FADER_L, 30);
    Drag(IDC_FADER_R, 90);
    Click(IDC_LINK);
    Click(IDC_ZERO_DB_R);
    EXPECT_EQ(0.0f, filter_.levelL);
    EXPECT_EQ(0.0f, filter_.levelR);
    EXPECT_EQ(150, Position(IDC_FADER_L));
}

}  // namespace
