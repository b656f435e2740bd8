// What the every-plug-in suite does not show of the pitch and frequency interfaces: the ring
// modulator's pad axes through a preset, and the words two setters store.
#include <cstdint>
#include <cstring>
#include <vector>

#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/pitch_frequency/freqslide/freqslide_traits.h"
#include "effects/pitch_frequency/sidebands/sidebands_traits.h"
#include "effects/pitch_frequency/transposer/transposer_traits.h"

namespace {

// Checks where values given to three filters end up in their parameter blocks. One test applies a
// preset and reads its axes back through the interface; the other calls setters, saves the filter
// to a stream and reads single words at fixed byte offsets, which shows the stored bits
// themselves.
class PitchParams : public ComTest {};

TEST_F(PitchParams, SidebandsPadAxesTakeTheDepthBeforeTheRate) {
    ComPtr<IBaseFilter> filter = CreateFilter(SidebandsTraits::kFilterClsid);
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    // "[FP] Drum Tweak" stores Frequency 1, Mix 0, LFORate 1, LFODepth 2.
    ASSERT_EQ(S_OK, presets->ApplyPreset(2));
    ComPtr<ISidebandsParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    int axes[4] = {};
    ASSERT_EQ(S_OK, params->GetPadAxes(&axes[0], &axes[1], &axes[2], &axes[3]));
    // The block holds the axes in row order as 1, 0, 1, 2, while GetPadAxes gives the last two
    // exchanged: its third value is 2 where the block's third is 1.
    EXPECT_EQ((std::vector<int>{1, 0, 2, 1}), std::vector<int>(axes, axes + 4));
    EXPECT_EQ(SidebandsTraits::kPresets[2].block.padAxes[2], 1);
}

TEST_F(PitchParams, StoredWords) {
    {
        ComPtr<IBaseFilter> filter = CreateFilter(TransposerTraits::kFilterClsid);
        ComPtr<ITransposerParams> params;
        ASSERT_EQ(S_OK, filter.As(&params));
        ASSERT_EQ(S_OK, params->SetPadAxes(1, 0, 2, 0, 0));
        const std::vector<BYTE> saved = SavedStream(filter.Get());
        // The block is the tail of the stream, so its start is counted back from the end.
        const BYTE* block = saved.data() + saved.size() - sizeof(TransposerBlock);
        std::int32_t xfade = -1, feedback = -1;
        std::memcpy(&xfade, block + 72, 4);
        std::memcpy(&feedback, block + 68, 4);
        // The third argument, 2, lands at byte 72, behind the word at byte 68.
        EXPECT_EQ(2, xfade);
        EXPECT_EQ(0, feedback);
        int axes[5] = {};
        params->GetPadAxes(&axes[0], &axes[1], &axes[2], &axes[3], &axes[4]);
        EXPECT_EQ((std::vector<int>{1, 0, 2, 0, 0}), std::vector<int>(axes, axes + 5));
    }
    {
        ComPtr<IBaseFilter> filter = CreateFilter(FreqslideTraits::kFilterClsid);
        ComPtr<IFreqslideParams> params;
        ASSERT_EQ(S_OK, filter.As(&params));
        ASSERT_EQ(S_OK, params->SetLFODepth(0.0f));
        ASSERT_EQ(S_OK, params->SetFeedback(0.0f));
        const std::vector<BYTE> saved = SavedStream(filter.Get());
        const BYTE* block = saved.data() + saved.size() - sizeof(FreqslideBlock);
        std::uint32_t depth = 0, feedback = 1;
        std::memcpy(&depth, block + 16, 4);
        std::memcpy(&feedback, block + 28, 4);
        // A depth of 0 is stored as a nonzero word, while a feedback of 0 stays all zero bits.
        EXPECT_EQ(0x1FEC1E4Au, depth);
        EXPECT_EQ(0u, feedback);
    }
}

}  // namespace
