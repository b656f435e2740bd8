// What the every-plug-in suite does not cover of the harmonic processors as a host sees them:
// the check values of the other block sizes they refuse, and the dirty flag that construction
// and every media type set.
#include <cstring>
#include <vector>

#include "com_streams.h"
#include "graph_run.h"
#include "harmonic_fixture.h"

namespace {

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
        filter.Reset();
        ComTest::TearDown();
    }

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

TYPED_TEST(HarmonicFilterTest, RefusesAnotherBlockSizesCheckValueAndChangesNothing) {
    std::vector<BYTE> foreign = SavedStream(this->filter.Get());
    typename TestFixture::Block preset = TypeParam::kPresets[1].block;
    std::memcpy(foreign.data() + 44, &preset, sizeof preset);
    for (const std::int32_t check : TestFixture::Plugin::kRefusedChecks) {
        std::memcpy(foreign.data() + 24, &check, 4);
        EXPECT_EQ(E_FAIL, LoadStream(this->filter.Get(), foreign)) << check;
        EXPECT_TRUE(SameBytes(TypeParam::kDefaults, this->SavedBlock())) << check;
    }
}

// The rate set-up runs through the setters at construction and on every media type, so both
// leave the filter dirty.
TYPED_TEST(HarmonicFilterTest, DirtyAfterConstructionAndEveryMediaType) {
    ComPtr<IPersistStream> persist;
    ASSERT_EQ(S_OK, this->filter.As(&persist));
    EXPECT_EQ(S_OK, persist->IsDirty());
    SavedStream(this->filter.Get(), TRUE);
    EXPECT_EQ(S_FALSE, persist->IsDirty());
    WavFormat written;
    RunThroughGraph(this->filter.Get(), MakeWavFormat(SampleKind::kPcm, 2, 48000),
                    MakeSignal<std::int16_t>(2, 2000, TwoTones), &written);
    EXPECT_EQ(S_OK, persist->IsDirty());
}

}  // namespace
