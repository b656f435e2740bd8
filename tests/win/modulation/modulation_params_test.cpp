// The modulation plug-ins' parameter interfaces as a host compiled against them sees them: the
// methods by their slots, which calls mark the filter dirty, and the saved default block.
#include <utility>

#include "com_streams.h"
#include "effect_fixture.h"
#include "method_slots.h"
#include "modulation_fixture.h"

namespace {

class ModulationParamsTest : public ComTest {};

// A row's axis is its own argument in these methods, so the index sequence unpacks the array: with
// three indices the call becomes CallSlot(raw, slot, axes[0], axes[1], axes[2]).
template <size_t... kIndex>
HRESULT CallWithAxes(IUnknown* raw, int slot, const int* axes, std::index_sequence<kIndex...>) {
    return CallSlot(raw, slot, axes[kIndex]...);
}
// As above, but each argument is the address of an element, for the method to write its result
// through.
template <size_t... kIndex>
HRESULT CallWithAxisPointers(IUnknown* raw, int slot, int* axes, std::index_sequence<kIndex...>) {
    return CallSlot(raw, slot, &axes[kIndex]...);
}

// Slots 3 on: GetPadAxes, then either SetPadAxes and each row's getter and setters, or (where
// the first row's getter comes before SetPadAxes) the first getter, SetPadAxes and the rest;
// then the template's tail.
template <class Traits>
void ExpectSlotOrder(bool firstGetterBeforeSetPadAxes) {
    SCOPED_TRACE(Traits::kPresets[0].name);
    constexpr int rows = Traits::kLayout.rows;
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<typename Traits::Params> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    IUnknown* raw = params.Get();
    // Slots 0 to 2 are IUnknown's and 3 is GetPadAxes. When false, SetPadAxes is 4, row 0's getter
    // 5 and its setters 6 to 8. When true, the getter is 4 and SetPadAxes 5, with the setters
    // still at 6 to 8. Row 1's getter is 9 either way.
    const int setPadAxesSlot = firstGetterBeforeSetPadAxes ? 5 : 4;
    const auto getterSlot = [&](int row) {
        return row == 0 && firstGetterBeforeSetPadAxes ? 4 : 5 + 4 * row;
    };
    for (int row = 0; row < rows; ++row) {
        // The slot after an early first getter belongs to SetPadAxes, so that row's setters start
        // at 6 and not at getter + 1.
        const int set = row == 0 && firstGetterBeforeSetPadAxes ? 6 : getterSlot(row) + 1;
        // The numbers differ by row and by field (row 1 gets 11, 2 and 101), so two swapped slots
        // show up as a wrong value on reading back.
        EXPECT_EQ(S_OK, CallSlot(raw, set, 10.0f + row));
        EXPECT_EQ(S_OK, CallSlot(raw, set + 1, 1.0f + row));
        EXPECT_EQ(S_OK, CallSlot(raw, set + 2, 100.0f + row));
        float value = 0, low = 0, high = 0;
        EXPECT_EQ(S_OK, CallSlot(raw, getterSlot(row), &value, &low, &high));
        EXPECT_EQ(10.0f + row, value) << row;
        EXPECT_EQ(1.0f + row, low) << row;
        EXPECT_EQ(100.0f + row, high) << row;
    }
    // The arrays are sized for five rows, and a plug-in with fewer uses only the leading entries.
    // The -1 start values are not among the axes sent, so an output the getter leaves unwritten
    // fails the comparison.
    const int axes[5] = {1, 2, 0, 2, 1};
    int read[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(S_OK, CallWithAxes(raw, setPadAxesSlot, axes, std::make_index_sequence<rows>()));
    EXPECT_EQ(S_OK, CallWithAxisPointers(raw, 3, read, std::make_index_sequence<rows>()));
    for (int row = 0; row < rows; ++row) EXPECT_EQ(axes[row], read[row]) << row;
    // Each row takes four slots in both layouts, so with two rows the last setter is 12 and the
    // tail starts at 13.
    ExpectTemplateTailSlots(raw, 5 + 4 * rows);
}

TEST_F(ModulationParamsTest, MethodsStandInTheirSlots) {
    ExpectSlotOrder<ChorusTraits>(true);
    ExpectSlotOrder<FlangerTraits>(false);
    ExpectSlotOrder<VibratoTraits>(false);
    ExpectSlotOrder<PhaserTraits>(false);
    ExpectSlotOrder<TremoloTraits>(false);
    ExpectSlotOrder<RotatorTraits>(true);
}

// Each call gets a new filter, so nothing an earlier call did can affect the answer.
template <class Traits>
bool DirtyAfter(auto call) {
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    ComPtr<typename Traits::Params> params;
    ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, filter.As(&params));
    EXPECT_EQ(S_OK, filter.As(&persist));
    // The flag has to be clear before the call under test, or a true result would not show that
    // this call set it.
    SavedStream(filter.Get(), TRUE);
    EXPECT_EQ(S_FALSE, persist->IsDirty());
    call(*params.Get());
    return persist->IsDirty() == S_OK;
}

TEST_F(ModulationParamsTest, WhichCallsMarkTheFilterDirty) {
    float v, l, h;
    // The expectations follow no common rule: two of these phaser getters mark the filter and one
    // does not, and SetPadAxes marks it on some plug-ins only. Check each method by itself before
    // changing shared code.
    EXPECT_TRUE(DirtyAfter<PhaserTraits>([&](IPhaserParams& p) { p.GetBaseFreq(&v, &l, &h); }));
    EXPECT_TRUE(DirtyAfter<PhaserTraits>([&](IPhaserParams& p) { p.GetFeedback(&v, &l, &h); }));
    EXPECT_FALSE(DirtyAfter<PhaserTraits>([&](IPhaserParams& p) { p.GetLFORate(&v, &l, &h); }));
    EXPECT_FALSE(DirtyAfter<PhaserTraits>([&](IPhaserParams& p) { p.SetPadAxes(1, 2, 0, 0); }));
    EXPECT_TRUE(DirtyAfter<FlangerTraits>([&](IFlangerParams& p) { p.SetPadAxes(1, 2, 0, 0); }));
    EXPECT_TRUE(DirtyAfter<RotatorTraits>([&](IRotatorParams& p) { p.SetPadAxes(1, 2, 0); }));
    EXPECT_FALSE(DirtyAfter<ChorusTraits>([&](IChorusParams& p) { p.SetPadAxes(1, 2, 0, 0, 0); }));
    EXPECT_FALSE(DirtyAfter<VibratoTraits>([&](IVibratoParams& p) { p.SetPadAxes(1, 2); }));
    EXPECT_FALSE(DirtyAfter<TremoloTraits>([&](ITremoloParams& p) { p.SetPadAxes(1, 2); }));
    EXPECT_TRUE(DirtyAfter<TremoloTraits>([&](ITremoloParams& p) { p.SetRate(3.0f); }));
}

// The version prefix, the header (check value, IID) and the default block, byte for byte.
template <class Traits>
void ExpectDefaultSave() {
    SCOPED_TRACE(Traits::kPresets[0].name);
    ComPtr<IBaseFilter> filter = CreateFilter(Traits::kFilterClsid);
    const std::vector<BYTE> saved = SavedStream(filter.Get());
    constexpr size_t kBlock = sizeof(typename Traits::Block);
    // This has to stop the test on a mismatch, because the reads below use fixed offsets and would
    // run past a shorter vector. The 20 header bytes are the 4-byte check value at 24 and the
    // 16-byte IID at 28, which puts the block at 44.
    ASSERT_EQ(24 + 20 + kBlock, saved.size());
    std::uint32_t check = 0;
    std::memcpy(&check, saved.data() + 24, 4);
    // The check value is 4 less than the whole stream: a 16-byte block gives 56 in a stream of 60
    // bytes.
    EXPECT_EQ(kBlock + 40, check);
    EXPECT_EQ(0, std::memcmp(saved.data() + 28, &Traits::kParamsIid, 16));
    EXPECT_EQ(0, std::memcmp(saved.data() + 44, &Traits::kDefaults, kBlock));
}

TEST_F(ModulationParamsTest, DefaultSaves) {
    ExpectDefaultSave<ChorusTraits>();
    ExpectDefaultSave<FlangerTraits>();
    ExpectDefaultSave<VibratoTraits>();
    ExpectDefaultSave<PhaserTraits>();
    ExpectDefaultSave<TremoloTraits>();
    ExpectDefaultSave<RotatorTraits>();
}

}  // namespace
