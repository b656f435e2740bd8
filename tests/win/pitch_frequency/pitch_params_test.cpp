// The pitch and frequency plug-ins' parameter interfaces as a host sees them: every method in its
// slot of the raw method table, the pad axes in each interface's argument order, the words the
// setters store, which calls mark the filter dirty, and the saved streams' sizes and refusals.
#include <cstdint>
#include <cstring>
#include <vector>

#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/pitch_frequency/crusher/crusher_traits.h"
#include "effects/pitch_frequency/freqslide/freqslide_traits.h"
#include "effects/pitch_frequency/sidebands/sidebands_traits.h"
#include "effects/pitch_frequency/transposer/transposer_traits.h"
#include "effects/pitch_frequency/vocoder/vocoder_traits.h"
#include "method_slots.h"

namespace {

// One row's methods in the method table.
struct RowSlots {
    // Slots count from 0, and IUnknown takes 0 to 2, so an interface's own methods begin at 3.
    int get;
    int setValue;  // SetValue, then SetLow and SetHigh in the next two slots
};

struct PluginSlots {
    const CLSID& clsid;
    const IID& iid;
    int getPadAxes;
    int setPadAxes;
    std::vector<RowSlots> rows;
    // The slot after the last row's SetHigh. The crusher's second row has its setters in 10, 11
    // and 12, so its tail starts at 13.
    int tail;
    // The whole saved length in bytes, prefix included. In this table it grows by 16 with each
    // row, from 92 for two rows to 140 for five.
    int streamSize;
};

const PluginSlots kPlugins[] = {
    {CrusherTraits::kFilterClsid, IID_ICrusherParams, 3, 4, {{5, 6}, {9, 10}}, 13, 92},
    {SidebandsTraits::kFilterClsid,
     IID_ISidebandsParams,
     3,
     4,
     {{5, 6}, {9, 10}, {13, 14}, {17, 18}},
     21,
     124},
    // The first row's getter comes before SetPadAxes.
    {VocoderTraits::kFilterClsid, IID_IVocoderParams, 3, 5, {{4, 6}, {9, 10}, {13, 14}}, 17, 108},
    {FreqslideTraits::kFilterClsid,
     IID_IFreqslideParams,
     3,
     4,
     {{5, 6}, {9, 10}, {13, 14}, {17, 18}},
     21,
     124},
    {TransposerTraits::kFilterClsid,
     IID_ITransposerParams,
     3,
     5,
     {{4, 6}, {9, 10}, {13, 14}, {17, 18}, {21, 22}},
     25,
     140},
};

class PitchParams : public ComTest {};

// Returns the plug-in's own interface typed as IUnknown, so that its methods can be reached only
// by slot number. The local filter pointer is released on return, and the returned reference keeps
// the object alive.
ComPtr<IUnknown> Params(const PluginSlots& plugin) {
    ComPtr<IBaseFilter> filter = CreateFilter(plugin.clsid);
    ComPtr<IUnknown> params;
    EXPECT_EQ(S_OK,
              filter->QueryInterface(plugin.iid, reinterpret_cast<void**>(params.GetAddressOf())));
    return params;
}

// Calls go by slot number, so a method that moved in the table fails here even if code using the
// header would still compile.
TEST_F(PitchParams, EveryMethodInItsSlot) {
    for (const PluginSlots& plugin : kPlugins) {
        SCOPED_TRACE(plugin.tail);
        ComPtr<IUnknown> params = Params(plugin);
        IUnknown* raw = params.Get();
        for (size_t row = 0; row < plugin.rows.size(); ++row) {
            const RowSlots& slots = plugin.rows[row];
            // Each row gets numbers of its own, so a call that lands on another row or field shows
            // up: row 0 gets value 11, low 10 and high 15, row 1 gets 21, 20 and 25. The low and
            // high are set after the value and must leave it as it was.
            const float base = 10.0f * static_cast<float>(row + 1);
            EXPECT_EQ(S_OK, CallSlot(raw, slots.setValue, base + 1.0f));
            EXPECT_EQ(S_OK, CallSlot(raw, slots.setValue + 1, base));
            EXPECT_EQ(S_OK, CallSlot(raw, slots.setValue + 2, base + 5.0f));
            float value = 0, low = 0, high = 0;
            EXPECT_EQ(S_OK, CallSlot(raw, slots.get, &value, &low, &high));
            EXPECT_EQ(base + 1.0f, value) << "row " << row;
            EXPECT_EQ(base, low) << "row " << row;
            EXPECT_EQ(base + 5.0f, high) << "row " << row;
        }
        ExpectTemplateTailSlots(raw, plugin.tail);
    }
}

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
    // The getter's third result is the depth, 2, and its fourth the rate, 1. The preset block
    // holds the rate in padAxes[2], so the interface swaps the last two axes relative to the
    // stored order.
    EXPECT_EQ((std::vector<int>{1, 0, 2, 1}), std::vector<int>(axes, axes + 4));
    EXPECT_EQ(SidebandsTraits::kPresets[2].block.padAxes[2], 1);
}

// Looks at the raw words in the saved stream, because reading back through the getters would not
// show where or how a setter stored its argument.
TEST_F(PitchParams, StoredWords) {
    {
        ComPtr<IBaseFilter> filter = CreateFilter(TransposerTraits::kFilterClsid);
        ComPtr<ITransposerParams> params;
        ASSERT_EQ(S_OK, filter.As(&params));
        ASSERT_EQ(S_OK, params->SetPadAxes(1, 0, 2, 0, 0));
        const std::vector<BYTE> saved = SavedStream(filter.Get());
        // The parameter block is the last thing in the stream, so its start is found by counting
        // back from the end.
        const BYTE* block = saved.data() + saved.size() - sizeof(TransposerBlock);
        // Neither start value is an expected one, so a copy that went wrong cannot pass by chance.
        std::int32_t xfade = -1, feedback = -1;
        std::memcpy(&xfade, block + 72, 4);
        std::memcpy(&feedback, block + 68, 4);
        // The third argument, 2, lands at byte 72 of the block, while the word before it, at byte
        // 68, stays 0. The getter must still return the five axes in argument order.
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
        // The words are compared as bits, not as floats: a depth of 0 is stored as a nonzero word,
        // while a feedback of 0 is stored as plain zero.
        std::uint32_t depth = 0, feedback = 1;
        std::memcpy(&depth, block + 16, 4);
        std::memcpy(&feedback, block + 28, 4);
        EXPECT_EQ(0x1FEC1E4Au, depth);
        EXPECT_EQ(0u, feedback);
    }
}

// Whether the call leaves a freshly saved filter dirty.
template <class Call>
bool MakesDirty(IBaseFilter* filter, Call call) {
    ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, filter->QueryInterface(IID_PPV_ARGS(&persist)));
    // Saving with TRUE clears the dirty mark, so whatever IsDirty reports after the call was
    // caused by the call.
    SavedStream(filter, TRUE);
    EXPECT_EQ(S_FALSE, persist->IsDirty());
    call();
    // S_FALSE, the clean answer, is also a success code, so the result is compared with S_OK and
    // not tested with SUCCEEDED.
    return persist->IsDirty() == S_OK;
}

// The marks do not follow from whether a method is a getter or a setter: two sidebands getters set
// the mark, while SetPadAxes sets it on the freqslide but not on the sidebands or the vocoder. A
// host sees this as a prompt to save, so a change here is visible to it.
TEST_F(PitchParams, DirtyMarks) {
    ComPtr<IBaseFilter> sidebands = CreateFilter(SidebandsTraits::kFilterClsid);
    ComPtr<ISidebandsParams> ring;
    ASSERT_EQ(S_OK, sidebands.As(&ring));
    float v, l, h;
    EXPECT_TRUE(MakesDirty(sidebands.Get(), [&] { ring->GetLFORate(&v, &l, &h); }));
    EXPECT_TRUE(MakesDirty(sidebands.Get(), [&] { ring->GetLFODepth(&v, &l, &h); }));
    EXPECT_FALSE(MakesDirty(sidebands.Get(), [&] { ring->GetFrequency(&v, &l, &h); }));
    EXPECT_FALSE(MakesDirty(sidebands.Get(), [&] { ring->SetPadAxes(1, 2, 0, 0); }));

    ComPtr<IBaseFilter> freqslide = CreateFilter(FreqslideTraits::kFilterClsid);
    ComPtr<IFreqslideParams> shifter;
    ASSERT_EQ(S_OK, freqslide.As(&shifter));
    EXPECT_TRUE(MakesDirty(freqslide.Get(), [&] { shifter->SetPadAxes(0, 1, 2, 0); }));
    EXPECT_TRUE(MakesDirty(freqslide.Get(), [&] { shifter->SetChanged(0); }));

    ComPtr<IBaseFilter> vocoder = CreateFilter(VocoderTraits::kFilterClsid);
    ComPtr<IVocoderParams> voc;
    ASSERT_EQ(S_OK, vocoder.As(&voc));
    EXPECT_FALSE(MakesDirty(vocoder.Get(), [&] { voc->SetPadAxes(1, 0, 2); }));
    EXPECT_TRUE(MakesDirty(vocoder.Get(), [&] { voc->SetMix(30.0f); }));
}

TEST_F(PitchParams, SavedStreamsAndRefusals) {
    for (const PluginSlots& plugin : kPlugins) {
        SCOPED_TRACE(plugin.streamSize);
        ComPtr<IBaseFilter> filter = CreateFilter(plugin.clsid);
        ComPtr<IPersistStream> persist;
        ASSERT_EQ(S_OK, filter.As(&persist));
        ULARGE_INTEGER size{};
        ASSERT_EQ(S_OK, persist->GetSizeMax(&size));
        EXPECT_EQ(static_cast<ULONGLONG>(plugin.streamSize), size.QuadPart);
        std::vector<BYTE> saved = SavedStream(filter.Get());
        ASSERT_EQ(static_cast<size_t>(plugin.streamSize), saved.size());
        std::uint32_t check = 0;
        // The check word follows the 24-byte text prefix and holds the stream size less 4: 88 for
        // the crusher's 92 bytes.
        std::memcpy(&check, saved.data() + 24, 4);
        EXPECT_EQ(static_cast<std::uint32_t>(plugin.streamSize - 4), check);
        // Another check value, or another plug-in's IID, is refused and changes nothing.
        std::vector<BYTE> wrongCheck = saved;
        // Flips one bit of the low byte, which turns the crusher's 88 into 120, the value that
        // belongs to a 124-byte stream.
        wrongCheck[24] ^= 0x20;
        EXPECT_EQ(E_FAIL, LoadStream(filter.Get(), wrongCheck));
        std::vector<BYTE> wrongIid = saved;
        // The IID starts right after the check word, at byte 28.
        wrongIid[28] ^= 0x01;
        EXPECT_EQ(E_FAIL, LoadStream(filter.Get(), wrongIid));
        // Saving again must give the same bytes, which shows that neither refused load left part
        // of its data behind.
        EXPECT_EQ(saved, SavedStream(filter.Get()));
    }
}

}  // namespace
