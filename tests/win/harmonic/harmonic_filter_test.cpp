// Each harmonic processor as a host sees it: its saved stream, the foreign blocks it refuses,
// its choice words by slot, its presets and the dirty flag that construction and every media
// type set.
#include <cstring>
#include <vector>

#include "com_streams.h"
#include "graph_run.h"
#include "harmonic_fixture.h"
#include "method_slots.h"
#include "stereo_field/stereo_field_fixture.h"

namespace {

// Runs once for each traits type in HarmonicTraits, which supplies the class id, the block type,
// the defaults and the presets. The filter is created directly and stands in no graph until a test
// puts it in one.
template <class Traits>
class HarmonicFilterTest : public ComTest {
  public:
    using Block = typename Traits::Block;
    using Plugin = HarmonicPlugin<Traits>;

    void SetUp() override {
        ComTest::SetUp();
        filter = CreateFilter(Traits::kFilterClsid);
        ASSERT_TRUE(filter);
    }
    void TearDown() override {
        // Released before the base TearDown, while what ComTest set up still stands.
        filter.Reset();
        ComTest::TearDown();
    }

    // The parameter block as the filter saves it, found behind 44 bytes of header. A stream of
    // another length gives a zeroed block rather than a read past its end.
    Block SavedBlock() {
        const std::vector<BYTE> bytes = SavedStream(filter.Get());
        Block block{};
        if (bytes.size() == 44 + sizeof(Block))
            std::memcpy(&block, bytes.data() + 44, sizeof block);
        return block;
    }

    ComPtr<IBaseFilter> filter;
};

TYPED_TEST_SUITE(HarmonicFilterTest, HarmonicTraits);

// After the first 24 bytes come a 4-byte check value, the 16-byte interface id at 28 and the block
// at 44. The check is the block size plus 40: a 64-byte block would carry 104 in a stream of 108
// bytes.
TYPED_TEST(HarmonicFilterTest, SavesTheConstructorBlockBehindItsHeader) {
    using Block = typename TestFixture::Block;
    const std::vector<BYTE> bytes = SavedStream(this->filter.Get());
    ASSERT_EQ(24 + 20 + sizeof(Block), bytes.size());
    std::int32_t check = 0;
    std::memcpy(&check, bytes.data() + 24, 4);
    EXPECT_EQ(static_cast<std::int32_t>(sizeof(Block) + 40), check);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 28, &TypeParam::kParamsIid, 16));
    EXPECT_TRUE(SameBytes(TypeParam::kDefaults, this->SavedBlock()));
}

TYPED_TEST(HarmonicFilterTest, RefusesAnotherBlockSizesCheckValueAndChangesNothing) {
    std::vector<BYTE> foreign = SavedStream(this->filter.Get());
    typename TestFixture::Block preset = TypeParam::kPresets[1].block;
    // The stream carries a preset's values, so that a load which failed but still copied the block
    // would show up against the defaults.
    std::memcpy(foreign.data() + 44, &preset, sizeof preset);
    for (const std::int32_t check : TestFixture::Plugin::kRefusedChecks) {
        std::memcpy(foreign.data() + 24, &check, 4);
        EXPECT_EQ(E_FAIL, LoadStream(this->filter.Get(), foreign)) << check;
        EXPECT_TRUE(SameBytes(TypeParam::kDefaults, this->SavedBlock())) << check;
    }
}

// Getter and setter alternate: choice 0 is read at `first` and written at `first + 1`, choice 1 at
// `first + 2` and `first + 3`.
TYPED_TEST(HarmonicFilterTest, ChoiceWordsSitBetweenTheRowsAndTheLevels) {
    ComPtr<typename TypeParam::Params> params;
    ASSERT_EQ(S_OK, this->filter.As(&params));
    IUnknown* raw = params.Get();
    const int first = TestFixture::Plugin::kFirstChoiceSlot;
    const int choices = static_cast<int>(TypeParam::Dsp::kWordSetters.size());
    for (int choice = 0; choice < choices; ++choice) {
        // Each word gets its own value (7, 8, ...), and they are written before the first is read
        // back, so a setter that hits a neighbour's word is noticed.
        EXPECT_EQ(S_OK, CallSlot(raw, first + 2 * choice + 1, 7 + choice));
    }
    const auto block = this->SavedBlock();
    for (int choice = 0; choice < choices; ++choice) {
        int value = 0;
        EXPECT_EQ(S_OK, CallSlot(raw, first + 2 * choice, &value));
        EXPECT_EQ(7 + choice, value);
        EXPECT_EQ(7 + choice, block.choices[choice]);
    }
    ExpectTemplateTailSlots(raw, TestFixture::Plugin::kTailSlot);
}

TYPED_TEST(HarmonicFilterTest, EveryPresetIsAppliedWholeAndRaisesChanged) {
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, this->filter.As(&presets));
    ComPtr<typename TypeParam::Params> params;
    ASSERT_EQ(S_OK, this->filter.As(&params));
    for (int index = 0; index < static_cast<int>(TypeParam::kPresets.size()); ++index) {
        // Cleared before each preset, so that the 1 read below was raised by this ApplyPreset and
        // not by an earlier one.
        params->SetChanged(0);
        ASSERT_EQ(S_OK, presets->ApplyPreset(index));
        EXPECT_TRUE(SameBytes(TypeParam::kPresets[index].block, this->SavedBlock())) << index;
        int changed = 0;
        params->GetChanged(&changed);
        EXPECT_EQ(1, changed) << index;
    }
}

// The rate set-up runs through the setters at construction and on every media type, so both
// leave the filter dirty.
TYPED_TEST(HarmonicFilterTest, DirtyAfterConstructionAndEveryMediaType) {
    ComPtr<IPersistStream> persist;
    ASSERT_EQ(S_OK, this->filter.As(&persist));
    EXPECT_EQ(S_OK, persist->IsDirty());
    // Saving with TRUE clears the dirty flag; without that the last check would pass on what
    // construction left. S_OK means dirty and S_FALSE clean, both success codes, so they are
    // compared exactly.
    SavedStream(this->filter.Get(), TRUE);
    EXPECT_EQ(S_FALSE, persist->IsDirty());
    WavFormat written;
    // Run for the media type that connecting sets; the processed samples are not looked at.
    RunThroughGraph(this->filter.Get(), MakeWavFormat(SampleKind::kPcm, 2, 48000),
                    MakeSignal<std::int16_t>(2, 2000, TwoTones), &written);
    EXPECT_EQ(S_OK, persist->IsDirty());
}

}  // namespace
