// The dynamics plug-ins' interfaces by raw slot, their default saves and their presets.
#include <cmath>
#include <cstring>
#include <limits>

#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/dynamics/compressor/compressor_traits.h"
#include "effects/dynamics/limiter/limiter_traits.h"
#include "effects/dynamics/squelch/squelch_traits.h"
#include "method_slots.h"

namespace {

template <class Traits>
class DynamicsInterfaceTest : public EffectFilterTest<Traits> {
  public:
    IUnknown* Raw() const { return this->params.Get(); }
};

using CompressorTest = DynamicsInterfaceTest<CompressorTraits>;
using LimiterTest = DynamicsInterfaceTest<LimiterTraits>;
using SquelchTest = DynamicsInterfaceTest<SquelchTraits>;

// Sets each row's value through its slot (value setter = getter slot + 1) and reads the block.
template <class Test>
auto BlockAfterSlotSetters(Test& test, std::initializer_list<std::pair<int, float>> slots) {
    for (const auto& [getterSlot, value] : slots) {
        EXPECT_EQ(S_OK, CallSlot(test.Raw(), getterSlot + 1, value));
    }
    return test.ReadBlock();
}

TEST_F(CompressorTest, SlotsRunInTheInterfaceOrder) {
    // Threshold, Attack, Release, Ratio, Gain after the pad axes and the three meter getters.
    const CompressorBlock block = BlockAfterSlotSetters(
        *this, {{8, -21.0f}, {12, 31.0f}, {16, 41.0f}, {20, 5.0f}, {24, 6.0f}});
    EXPECT_EQ(-21.0f, block.threshold.value);
    EXPECT_EQ(31.0f, block.attack.value);
    EXPECT_EQ(41.0f, block.release.value);
    EXPECT_EQ(5.0f, block.ratio.value);
    EXPECT_EQ(6.0f, block.gain.value);
    EXPECT_EQ(S_OK, CallSlot(Raw(), 4, 1, 2, 0, 1, 2));
    int axes[5] = {};
    EXPECT_EQ(S_OK, CallSlot(Raw(), 3, &axes[0], &axes[1], &axes[2], &axes[3], &axes[4]));
    EXPECT_EQ((std::vector<int>{1, 2, 0, 1, 2}), std::vector<int>(axes, axes + 5));
    float input = 0, attenuation = 0;
    int state = -1;
    EXPECT_EQ(S_OK, CallSlot(Raw(), 5, &input));
    EXPECT_EQ(S_OK, CallSlot(Raw(), 6, &attenuation));
    EXPECT_EQ(S_OK, CallSlot(Raw(), 7, &state));
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), input);
    EXPECT_EQ(40.0f, attenuation);
    EXPECT_EQ(0, state);
    EXPECT_EQ(E_POINTER, CallSlot(Raw(), 5, static_cast<float*>(nullptr)));
    ExpectTemplateTailSlots(Raw(), 28);
}

TEST_F(LimiterTest, SlotsRunInTheInterfaceOrder) {
    // Volume, Release, Ceiling after the pad axes and the three meter getters.
    const LimiterBlock block = BlockAfterSlotSetters(*this, {{8, -2.5f}, {12, 77.0f}, {16, -9.0f}});
    EXPECT_EQ(-2.5f, block.volume.value);
    EXPECT_EQ(77.0f, block.release.value);
    EXPECT_EQ(-9.0f, block.ceiling.value);
    int input = -1, attenuation = -1, state = -1;
    EXPECT_EQ(S_OK, CallSlot(Raw(), 5, &input));
    EXPECT_EQ(S_OK, CallSlot(Raw(), 6, &attenuation));
    EXPECT_EQ(S_OK, CallSlot(Raw(), 7, &state));
    // After a reset: envelope 0 reads the floor; gain 1 is 6.5 dB below V / C (-2.5 / -9 dB).
    EXPECT_EQ(0, input);
    EXPECT_EQ(34, attenuation);
    EXPECT_EQ(0, state);
    EXPECT_EQ(E_POINTER, CallSlot(Raw(), 6, static_cast<int*>(nullptr)));
    ExpectTemplateTailSlots(Raw(), 20);
}

TEST_F(SquelchTest, SlotsRunInTheInterfaceOrder) {
    const SquelchBlock block = BlockAfterSlotSetters(*this, {{7, -33.0f}, {11, 3.0f}, {15, 9.0f}});
    EXPECT_EQ(-33.0f, block.threshold.value);
    EXPECT_EQ(3.0f, block.attack.value);
    EXPECT_EQ(9.0f, block.release.value);
    int input = 0, state = -1;
    EXPECT_EQ(S_OK, CallSlot(Raw(), 5, &input));
    EXPECT_EQ(S_OK, CallSlot(Raw(), 6, &state));
    EXPECT_EQ(-100, input);
    EXPECT_EQ(0, state);
    ExpectTemplateTailSlots(Raw(), 19);
}

// The default save: the version prefix, the header and the default block.
template <class Test>
void ExpectDefaultSave(Test& test, size_t bytes) {
    using Traits = typename Test::Traits;
    const std::vector<BYTE> saved = SavedStream(test.filter.Get());
    ASSERT_EQ(bytes, saved.size());
    EXPECT_EQ(0, std::memcmp(saved.data() + bytes - sizeof(typename Traits::Block),
                             &Traits::kDefaults, sizeof(typename Traits::Block)));
    ULARGE_INTEGER size{};
    EXPECT_EQ(S_OK, test.persist->GetSizeMax(&size));
    EXPECT_EQ(bytes, size.QuadPart);
}

// Every preset lists under its name and applies its block as stored, bounds included.
template <class Test>
void ExpectPresets(Test& test, std::initializer_list<const wchar_t*> names) {
    using Traits = typename Test::Traits;
    int count = 0;
    EXPECT_EQ(S_OK, test.presets->GetPresetCount(&count));
    ASSERT_EQ(static_cast<int>(names.size()), count);
    int index = 0;
    for (const wchar_t* expected : names) {
        WCHAR name[64] = {};
        EXPECT_EQ(S_OK, test.presets->GetPresetName(index, name, 64));
        EXPECT_STREQ(expected, name);
        EXPECT_EQ(S_OK, test.presets->ApplyPreset(index));
        EXPECT_TRUE(SameBytes(Traits::kPresets[index].block, test.ReadBlock())) << index;
        ++index;
    }
}

TEST_F(CompressorTest, DefaultSaveAndPresets) {
    ExpectDefaultSave(*this, 140);
    ExpectPresets(*this, {L"(Default)", L"[FP] Big Squeeze", L"[FP] Fast", L"[FP] Lots of Gain",
                          L"[FP] Mild"});
}

TEST_F(LimiterTest, DefaultSaveAndPresets) {
    ExpectDefaultSave(*this, 108);
    ExpectPresets(*this, {L"(Default)", L"[FP] Maximize", L"[FP] Clip Protection",
                          L"[FP] To the wall", L"[FP] Pump"});
    // "[FP] Maximize" keeps its Volume 0 above its high bound -0.1.
    EXPECT_EQ(0.0f, kLimiterPresets[1].block.volume.value);
    EXPECT_EQ(-0.1f, kLimiterPresets[1].block.volume.high);
}

TEST_F(SquelchTest, DefaultSaveAndPresets) {
    ExpectDefaultSave(*this, 108);
    ExpectPresets(
        *this, {L"(Default)", L"[FP] Mild", L"[FP] No Mercy", L"[FP] Quick", L"[FP] Slow Release"});
}

}  // namespace
