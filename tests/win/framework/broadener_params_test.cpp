// The parameter interface as a host sees it: through the raw method table, with the dirty and
// changed flags.
#include "broadener_fixture.h"
#include "method_slots.h"

namespace {

// Slots after the three IUnknown methods, in the interface's contract order.
enum Slot {
    // Slots 0 to 2 are QueryInterface, AddRef and Release. The names after this one count up in
    // order, so GetSLevel is 5, GetLowCut 9 and GetOutputLevelL 13; reordering them changes what
    // is tested.
    kGetPadAxes = 3,
    kSetPadAxes,
    kGetSLevel,
    kSetSLevel,
    kSetSLevelLow,
    kSetSLevelHigh,
    kGetLowCut,
    kSetLowCut,
    kSetLowCutLow,
    kSetLowCutHigh,
    kGetOutputLevelL,  // the template's tail follows
};

// Calls by slot number and not by method name, so it notices a reordered interface declaration.
// Calls through params would be recompiled along with the new order and keep passing.
TEST_F(BroadenerTest, MethodTableFollowsTheInterfaceContract) {
    IUnknown* raw = params.Get();
    float value = 0, low = 0, high = 0;

    EXPECT_EQ(S_OK, CallSlot(raw, kSetSLevel, 1.25f));
    EXPECT_EQ(S_OK, CallSlot(raw, kSetSLevelLow, 0.5f));
    EXPECT_EQ(S_OK, CallSlot(raw, kSetSLevelHigh, 2.5f));
    EXPECT_EQ(S_OK, CallSlot(raw, kGetSLevel, &value, &low, &high));
    EXPECT_EQ(1.25f, value);  // value first, although the block stores low first
    EXPECT_EQ(0.5f, low);
    EXPECT_EQ(2.5f, high);

    CallSlot(raw, kSetLowCut, 321.0f);
    CallSlot(raw, kSetLowCutLow, 5.0f);
    CallSlot(raw, kSetLowCutHigh, 4000.0f);
    CallSlot(raw, kGetLowCut, &value, &low, &high);
    EXPECT_EQ(321.0f, value);
    EXPECT_EQ(5.0f, low);
    EXPECT_EQ(4000.0f, high);

    int sAxis = 0, cutAxis = 0;
    // Two different values, neither of them zero, so swapped arguments and a getter that writes
    // nothing both show up.
    CallSlot(raw, kSetPadAxes, 2, 1);
    CallSlot(raw, kGetPadAxes, &sAxis, &cutAxis);
    EXPECT_EQ(2, sAxis);
    EXPECT_EQ(1, cutAxis);

    ExpectTemplateTailSlots(raw, kGetOutputLevelL);
}

TEST_F(BroadenerTest, StartsWithTheDefaultBlock) {
    EXPECT_TRUE(SameBytes(kBroadenerDefaults, ReadBlock()));
    int changed = -1;
    params->GetChanged(&changed);
    EXPECT_EQ(0, changed);
}

// The setters do not clamp: 99 comes back as 99, and a low bound of 7000 is kept as given. Code
// that reads the block therefore cannot assume that low <= value <= high.
TEST_F(BroadenerTest, SettersStoreValuesOutsideTheirBounds) {
    params->SetSLevel(99.0f);
    params->SetLowCutLow(7000.0f);
    params->SetOutputLevelL(-60.0f);
    const BroadenerBlock block = ReadBlock();
    EXPECT_EQ(99.0f, block.sLevel.value);
    EXPECT_EQ(7000.0f, block.lowCut.low);
    EXPECT_EQ(-60.0f, block.outputLevelL);
}

TEST_F(BroadenerTest, EverySetterButPadAxesMarksTheFilterDirty) {
    // Pairs a name for the failure message with a call to run. The lambdas reach params through
    // the fixture, and even SetChanged(0), which lowers a flag, has to count as a change.
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"SetSLevel", [&] { params->SetSLevel(1); }},
        {"SetSLevelLow", [&] { params->SetSLevelLow(0); }},
        {"SetSLevelHigh", [&] { params->SetSLevelHigh(3); }},
        {"SetLowCut", [&] { params->SetLowCut(100); }},
        {"SetLowCutLow", [&] { params->SetLowCutLow(0); }},
        {"SetLowCutHigh", [&] { params->SetLowCutHigh(6000); }},
        {"SetOutputLevelL", [&] { params->SetOutputLevelL(1); }},
        {"SetOutputLevelR", [&] { params->SetOutputLevelR(1); }},
        {"SetPadPosition", [&] { params->SetPadPosition(1, 2); }},
        {"SetChanged(0)", [&] { params->SetChanged(0); }},
    };
    ComPtr<IStream> sink;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &sink));
    for (const auto& [name, set] : setters) {
        // Passing TRUE makes Save clear the dirty flag, so each setter is judged on its own.
        // Without it, the first setter would leave the flag up and the rest would pass untested.
        // The stream just grows; its contents are not read.
        ASSERT_EQ(S_OK, persist->Save(sink.Get(), TRUE));
        // ASSERT stops the loop here, because a flag that Save did not clear would make the check
        // after the setter meaningless.
        ASSERT_EQ(S_FALSE, persist->IsDirty()) << name;
        set();
        EXPECT_EQ(S_OK, persist->IsDirty()) << name;
    }
    // The last setter in the loop left the filter dirty, so the flag is cleared once more before
    // SetPadAxes is shown to leave it alone.
    ASSERT_EQ(S_OK, persist->Save(sink.Get(), TRUE));
    params->SetPadAxes(1, 2);
    EXPECT_EQ(S_FALSE, persist->IsDirty()) << "SetPadAxes";
}

}  // namespace
