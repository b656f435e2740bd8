// The dynamics pages on their real filters: the meters and the light follow the processing
// while audio runs (the compressor's and the gate's skip the tick that refreshes after a
// repaint, the limiter's do not), the compressor's pad runs top-down, and the gate's Threshold
// driven by the pad's Y axis ends at whole decibels.
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <vector>

#include "effect_fixture.h"
#include "effects/dynamics/compressor/compressor_page_ids.h"
#include "effects/dynamics/compressor/compressor_traits.h"
#include "effects/dynamics/limiter/limiter_page_ids.h"
#include "effects/dynamics/limiter/limiter_traits.h"
#include "effects/dynamics/squelch/squelch_traits.h"
#include "framework/page/page_resource_ids.h"
#include "graph_run.h"
#include "host/page_host/hosted_page.h"

namespace {

template <class Traits>
class DynamicsPageTest : public EffectFilterTest<Traits> {
  public:
    void TearDown() override {
        hosted_.Close();
        page_.Reset();
        EffectFilterTest<Traits>::TearDown();
    }

    void Open() {
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page_));
        ASSERT_EQ(S_OK, hosted_.Open(page_.Get(), this->filter.Get(), 0, 0));
        Tick();  // draws the marker
    }
    HWND Item(int id) const { return GetDlgItem(hosted_.dialog(), id); }
    void Tick() const { SendMessage(hosted_.dialog(), WM_TIMER, 1, 0); }
    // The page repaints; its next tick is the repaint refresh.
    void Repaint() const {
        InvalidateRect(hosted_.dialog(), nullptr, TRUE);
        UpdateWindow(hosted_.dialog());
    }
    int Bar(int id) const { return static_cast<int>(SendMessage(Item(id), PBM_GETPOS, 0, 0)); }
    bool Lit(int id) const { return SendMessage(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // A 16-bit stereo run through the filter: a sine at 0.879 (0.9 of 32000 / 32768), or silence.
    void Stream(bool loud) const {
        WavFormat written;
        RunThroughGraph(this->filter.Get(), MakeWavFormat(SampleKind::kPcm, 2, 44100),
                        MakeSignal<int16_t>(2, 20000,
                                            [&](size_t i, uint16_t) {
                                                return loud ? 0.9 * std::sin(i * 0.05) : 0.0;
                                            }),
                        &written);
    }

    // A click at `dy` pixels below the pad's top (or `dy` above its bottom when negative),
    // half-way across; the pad's height in pixels.
    int ClickPad(int dy) const {
        RECT pad;
        GetWindowRect(Item(IDC_PAD), &pad);
        POINT p = {(pad.left + pad.right) / 2, dy >= 0 ? pad.top + dy : pad.bottom + dy};
        ScreenToClient(hosted_.dialog(), &p);
        const LPARAM at = MAKELPARAM(p.x, p.y);
        SendMessage(hosted_.dialog(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessage(hosted_.dialog(), WM_LBUTTONUP, 0, at);
        return pad.bottom - pad.top;
    }

  private:
    ComPtr<IPropertyPage> page_;
    corvane::HostedPage hosted_;
};

using CompressorPageTest = DynamicsPageTest<CompressorTraits>;
using LimiterPageTest = DynamicsPageTest<LimiterTraits>;
using SquelchPageTest = DynamicsPageTest<SquelchTraits>;

TEST_F(CompressorPageTest, MetersAndLightFollowTheAudioButSkipTheRepaintRefresh) {
    Open();
    EXPECT_EQ(40, SendMessage(Item(IDC_COMPRESSOR_INPUT_METER), PBM_GETRANGE, FALSE, 0));
    params->SetThreshold(-30.0f);
    params->SetRatio(10.0f);
    params->SetAttack(0.0f);
    params->SetRelease(0.0f);
    Stream(true);
    Tick();
    // Envelope 0.879 (-1.1 dB); gain (0.879 / 0.0316)^-0.9, 26 dB of attenuation.
    EXPECT_EQ(38, Bar(IDC_COMPRESSOR_INPUT_METER));
    EXPECT_EQ(14, Bar(IDC_COMPRESSOR_ATTENUATION_METER));
    EXPECT_TRUE(Lit(IDC_COMPRESSOR_LIGHT));
    Stream(false);
    Repaint();
    Tick();
    EXPECT_EQ(38, Bar(IDC_COMPRESSOR_INPUT_METER));
    EXPECT_TRUE(Lit(IDC_COMPRESSOR_LIGHT));
    Tick();
    EXPECT_EQ(0, Bar(IDC_COMPRESSOR_INPUT_METER));
    EXPECT_EQ(40, Bar(IDC_COMPRESSOR_ATTENUATION_METER));
    EXPECT_FALSE(Lit(IDC_COMPRESSOR_LIGHT));
}

TEST_F(LimiterPageTest, MetersAndLightFollowTheAudioOnEveryTick) {
    Open();
    params->SetCeiling(-10.0f);
    params->SetVolume(0.0f);
    params->SetRelease(0.0f);
    Stream(true);
    Tick();
    // Envelope 0.879 (-1.1 dB), 8.9 dB above the ceiling.
    EXPECT_EQ(39, Bar(IDC_LIMITER_INPUT_METER));
    EXPECT_EQ(32, Bar(IDC_LIMITER_ATTENUATION_METER));
    EXPECT_TRUE(Lit(IDC_LIMITER_LIGHT));
    Stream(false);
    Repaint();
    Tick();
    EXPECT_EQ(0, Bar(IDC_LIMITER_INPUT_METER));
    EXPECT_EQ(40, Bar(IDC_LIMITER_ATTENUATION_METER));
    EXPECT_FALSE(Lit(IDC_LIMITER_LIGHT));
}

TEST_F(CompressorPageTest, PadRunsTopDown) {
    params->SetRatioLow(0.0f);
    params->SetRatioHigh(1000.0f);
    params->SetPadAxes(corvane::kPadAxisY, 0, 0, 0, 0);
    Open();
    // One pixel past the pointer margin below the top: position 1000 / (h - 6), 4 here, where
    // the template's bottom-up axis would give about 962.
    const int height = ClickPad(8);
    float value = 0, low = 0, high = 0;
    params->GetRatio(&value, &low, &high);
    EXPECT_EQ(static_cast<float>(1000 / (height - 6)), value);
    EXPECT_EQ(4.0f, value);
}

TEST_F(SquelchPageTest, ThresholdDrivenByThePadsYAxisEndsAtWholeDecibels) {
    params->SetPadAxes(corvane::kPadAxisY, corvane::kPadAxisX, 0);
    params->SetAttackHigh(7.0f);
    Open();
    for (const int dy : {-40, -97, -150}) {
        const int height = ClickPad(dy);
        const int position = (-dy - 7) * 1000 / (height - 6);
        const float slider = -96.0f + 96.0f * static_cast<float>(position) * 0.001f;
        float value = 0, low = 0, high = 0;
        params->GetThreshold(&value, &low, &high);
        EXPECT_EQ(std::trunc(slider), value) << dy;
        // The X axis writes one decimal only: the Attack keeps its fraction.
        params->GetAttack(&value, &low, &high);
        EXPECT_NE(std::trunc(value), value);
    }
}

TEST_F(SquelchPageTest, MeterStartsAtZeroAndLightShowsTheClosingGate) {
    Open();
    EXPECT_EQ(0, Bar(1050));
    params->SetThreshold(-20.0f);
    Stream(false);
    Tick();
    // Silence: the mean square is 0, the gate closes.
    EXPECT_EQ(0, Bar(1050));
    EXPECT_TRUE(Lit(1054));
    Stream(true);
    Tick();
    // A 0.879 sine: mean square 0.386, -4.1 dB.
    EXPECT_EQ(96, Bar(1050));
    EXPECT_FALSE(Lit(1054));
}

}  // namespace
