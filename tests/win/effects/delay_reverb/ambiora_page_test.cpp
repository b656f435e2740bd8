// The large reverb's real page on its real filter: the room size and spread lists show the
// filter's choices on opening without calling their setters, a selection calls its setter, a
// host preset moves both lists within a timer tick, and the rows' edits keep their hard ranges
// in their own formats.
#include <string>

#include "effect_fixture.h"
#include "effects/delay_reverb/ambiora/ambiora_page_ids.h"
#include "effects/delay_reverb/ambiora/ambiora_traits.h"
#include "framework/page/page_resource_ids.h"
#include "host/page_host/hosted_page.h"

namespace {

// Opens the property page in a host window on a live filter, then checks both directions: window
// messages sent to the dialog must reach the filter's parameters, and parameter changes must
// appear in the controls. Messages are sent synchronously, so results can be read at once. Tests
// set parameters through params_ before Open when the page should start from them.
class AmbioraPageTest : public ComTest {
  protected:
    void SetUp() override {
        ComTest::SetUp();
        filter_ = CreateFilter(AmbioraTraits::kFilterClsid);
        ASSERT_EQ(S_OK, filter_.As(&params_));
    }
    void TearDown() override {
        // The page goes first, while its filter still exists; the interfaces follow before the
        // base fixture is torn down.
        hosted_.Close();
        params_.Reset();
        filter_.Reset();
        ComTest::TearDown();
    }
    void Open() {
        // Closing first lets a test call Open again to see how a new page reads changed
        // parameters.
        hosted_.Close();
        ComPtr<IPropertyPage> page;
        ASSERT_EQ(S_OK, CoCreateInstance(AmbioraTraits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page));
        ASSERT_EQ(S_OK, hosted_.Open(page.Get(), filter_.Get(), 0, 0));
    }
    HWND Item(int id) const { return GetDlgItem(hosted_.dialog(), id); }
    std::string Text(int id) const {
        char text[64] = {};
        GetWindowTextA(Item(id), text, sizeof text);
        return text;
    }
    int Selected(int id) const {
        return static_cast<int>(SendMessage(Item(id), CB_GETCURSEL, 0, 0));
    }
    void Choose(int id, int index) const {
        SendMessage(Item(id), CB_SETCURSEL, index, 0);
        // CB_SETCURSEL does not notify the parent, so the selection message a user's click would
        // cause is sent by hand.
        SendMessage(hosted_.dialog(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(Item(id)));
    }
    void TypeAndLeave(int id, const char* text) const {
        SetWindowTextA(Item(id), text);
        // Setting the text alone does not commit it; the kill-focus notification stands for the
        // user leaving the field.
        SendMessage(hosted_.dialog(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                    reinterpret_cast<LPARAM>(Item(id)));
    }
    int RoomSize() const {
        // The -1 remains if the getter writes nothing, so a failed call cannot pass for a real
        // size.
        int size = -1;
        params_->GetRoomSize(&size);
        return size;
    }
    int Spread() const {
        int spread = -1;
        params_->GetEarlyReflectionSpread(&spread);
        return spread;
    }

    ComPtr<IBaseFilter> filter_;
    ComPtr<IAmbioraParams> params_;
    corvane::HostedPage hosted_;
};

TEST_F(AmbioraPageTest, AmbioraListsShowTheChoicesOnOpeningWithoutSettingThem) {
    Open();
    EXPECT_EQ("3.  Small Room", Text(IDC_AMBIORA_ROOM_SIZE));
    EXPECT_EQ("4.   60ms", Text(IDC_AMBIORA_SPREAD));
    EXPECT_EQ(11, static_cast<int>(SendMessage(Item(IDC_AMBIORA_SPREAD), CB_GETCOUNT, 0, 0)));

    params_->SetEarlyReflectionSpread(0);
    // A room size no entry stands for: no entry selected, and no setter call puts one back.
    params_->SetRoomSize(99);
    Open();
    EXPECT_EQ("Auto", Text(IDC_AMBIORA_SPREAD));
    // -1 is CB_ERR, the combo box's answer when nothing is selected.
    EXPECT_EQ(-1, Selected(IDC_AMBIORA_ROOM_SIZE));
    EXPECT_EQ(99, RoomSize());
}

TEST_F(AmbioraPageTest, AmbioraSelectionsCallTheirSettersAndPresetsMoveTheLists) {
    Open();
    // Room entries count from 1, so index 9 sets room 10, while spread indexes equal their values
    // because entry 0 is "Auto".
    Choose(IDC_AMBIORA_ROOM_SIZE, 9);
    EXPECT_EQ(10, RoomSize());
    Choose(IDC_AMBIORA_SPREAD, 0);
    EXPECT_EQ(0, Spread());

    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter_.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(9));  // "[FP] Public Restroom": room 1, spread 1
    // Sending the timer message directly refreshes the page without waiting for the real timer.
    SendMessage(hosted_.dialog(), WM_TIMER, 1, 0);
    SendMessage(hosted_.dialog(), WM_TIMER, 1, 0);
    EXPECT_EQ(0, Selected(IDC_AMBIORA_ROOM_SIZE));
    EXPECT_EQ(1, Selected(IDC_AMBIORA_SPREAD));
}

TEST_F(AmbioraPageTest, AmbioraEditsKeepTheirHardRangesInTheirFormats) {
    Open();
    EXPECT_EQ("10000", Text(IDC_ROW3_VALUE));
    EXPECT_EQ("1.50", Text(IDC_ROW4_VALUE));
    TypeAndLeave(IDC_ROW3_HIGH, "30000");
    EXPECT_EQ("20000", Text(IDC_ROW3_HIGH));
    TypeAndLeave(IDC_ROW4_LOW, "0.01");
    EXPECT_EQ("0.05", Text(IDC_ROW4_LOW));
    float value = 0, low = 0, high = 0;
    // Reads the filter as well, to show that the limited value was stored and not just displayed.
    params_->GetBrightness(&value, &low, &high);
    EXPECT_EQ(20000.0f, high);
    params_->GetReverbTime(&value, &low, &high);
    EXPECT_EQ(0.05f, low);
}

TEST_F(AmbioraPageTest, AmbioraPadVerticalAxisGrowsDownward) {
    params_->SetPadAxes(0, 0, 0, corvane::kPadAxisY, 0, 0);
    Open();
    RECT pad;
    GetWindowRect(Item(IDC_PAD), &pad);
    // Clicks the pad's horizontal middle, `y` pixels below its top, and returns where the reverb
    // time then lies in its range, from 0 at low to 1 at high. The point is converted because the
    // dialog, not the pad, receives the mouse messages in its own client coordinates.
    const auto press = [&](int y) {
        POINT point = {pad.left + (pad.right - pad.left) / 2, pad.top + y};
        ScreenToClient(hosted_.dialog(), &point);
        SendMessage(hosted_.dialog(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessage(hosted_.dialog(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        float value = 0, low = 0, high = 0;
        params_->GetReverbTime(&value, &low, &high);
        return (value - low) / (high - low);
    };
    const int height = pad.bottom - pad.top;
    // On a 200-pixel pad the presses fall at 25 and 175, one eighth and seven eighths down; the
    // looser bounds of a quarter and three quarters leave room for borders and rounding.
    EXPECT_LT(press(height / 8), 0.25f);
    EXPECT_GT(press(height * 7 / 8), 0.75f);
}

}  // namespace
