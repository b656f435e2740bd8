// The mid/side matrix's ModeToggles on its real page, hosted on the real filter: a click
// exchanges the flag between 0 and 1 and shows the matching image; a flag of any other value
// (from a stream) keeps the image and ignores clicks.
#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/stereo_field/sumdiff/sumdiff_page_ids.h"
#include "effects/stereo_field/sumdiff/sumdiff_traits.h"
#include "host/page_host/hosted_page.h"
#include "host/page_host/window_capture.h"

namespace {

// Clicks the two swap buttons on the mid/side matrix's hosted page and compares the flags in the
// filter and the pixels on the buttons with what is expected. The reference images are loaded from
// the plug-in library's own resources, found through CORVANE_PLUGIN_DIR or else in the current
// directory. Page and filter are created through COM, and a page can be reopened on the same
// filter, whose flags outlive it.
std::wstring SumDiffLibraryPath() {
    const wchar_t* dir = _wgetenv(L"CORVANE_PLUGIN_DIR");
    return std::wstring(dir ? dir : L".") + L"\\sumdiff.dll";
}

class SumDiffPageTest : public ComTest {
  public:
    void SetUp() override {
        ComTest::SetUp();
        library_ = LoadLibraryW(SumDiffLibraryPath().c_str());
        ASSERT_NE(nullptr, library_) << "sumdiff.dll not found; set CORVANE_PLUGIN_DIR";
        // The order must match the Image enum, whose values index images_.
        for (const int id :
             {IDB_INPUT_STRAIGHT, IDB_INPUT_CROSSED, IDB_OUTPUT_STRAIGHT, IDB_OUTPUT_CROSSED}) {
            HBITMAP image = LoadBitmap(library_, MAKEINTRESOURCE(id));
            // The pixels are copied out, so the bitmap can be deleted at once.
            images_.push_back(corvane::BitmapBits(image));
            DeleteObject(image);
            ASSERT_FALSE(images_.back().empty()) << id;
        }
        filter_ = CreateFilter(SumDiffTraits::kFilterClsid);
        ASSERT_EQ(S_OK, filter_.As(&params_));
    }
    // The page and the filter are released before the test gives up its hold on the library.
    void TearDown() override {
        hosted_.Close();
        page_.Reset();
        params_.Reset();
        filter_.Reset();
        FreeLibrary(library_);
        ComTest::TearDown();
    }

    // Closes a page that is still open first, so a second call shows a new page on the same
    // filter.
    void Open() {
        hosted_.Close();
        page_.Reset();
        ASSERT_EQ(S_OK, CoCreateInstance(SumDiffTraits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page_));
        ASSERT_EQ(S_OK, hosted_.Open(page_.Get(), filter_.Get(), 0, 0));
    }
    // BM_CLICK makes the button act as if pressed and released, which also notifies the dialog.
    void Click(int id) const { SendMessage(GetDlgItem(hosted_.dialog(), id), BM_CLICK, 0, 0); }
    void Tick() const { SendMessage(hosted_.dialog(), WM_TIMER, 1, 0); }
    // BM_GETIMAGE hands out the bitmap the button is using, so it is not deleted here.
    std::vector<BYTE> Shown(int id) const {
        return corvane::BitmapBits(reinterpret_cast<HBITMAP>(
            SendMessage(GetDlgItem(hosted_.dialog(), id), BM_GETIMAGE, IMAGE_BITMAP, 0)));
    }
    // The start value -1 is no expected flag, so a getter that writes nothing fails the
    // comparison.
    int InputSwap() const {
        int swap = -1;
        params_->GetInputSwap(&swap);
        return swap;
    }
    int OutputSwap() const {
        int swap = -1;
        params_->GetOutputSwap(&swap);
        return swap;
    }

    enum Image { kInputStraight, kInputCrossed, kOutputStraight, kOutputCrossed };
    const std::vector<BYTE>& Pixels(Image image) const { return images_[image]; }

    ComPtr<IBaseFilter> filter_;
    ComPtr<ISumDiffParams> params_;

  private:
    HMODULE library_ = nullptr;
    std::vector<std::vector<BYTE>> images_;
    ComPtr<IPropertyPage> page_;
    corvane::HostedPage hosted_;
};

TEST_F(SumDiffPageTest, ClickingEachToggleFlipsItsFlagAndImage) {
    Open();
    EXPECT_EQ(Pixels(kInputStraight), Shown(IDC_INPUT_SWAP));
    EXPECT_EQ(Pixels(kOutputStraight), Shown(IDC_OUTPUT_SWAP));

    Click(IDC_INPUT_SWAP);
    EXPECT_EQ(1, InputSwap());
    EXPECT_EQ(0, OutputSwap());
    EXPECT_EQ(Pixels(kInputCrossed), Shown(IDC_INPUT_SWAP));

    Click(IDC_OUTPUT_SWAP);
    EXPECT_EQ(1, OutputSwap());
    EXPECT_EQ(Pixels(kOutputCrossed), Shown(IDC_OUTPUT_SWAP));

    Click(IDC_INPUT_SWAP);
    EXPECT_EQ(0, InputSwap());
    EXPECT_EQ(Pixels(kInputStraight), Shown(IDC_INPUT_SWAP));
}

TEST_F(SumDiffPageTest, ReopenedPageShowsTheSwapAtOnceAndOneClickTurnsItOff) {
    Open();
    Click(IDC_INPUT_SWAP);
    Open();
    // No tick has been sent to the new page: it must take the flag from the filter while opening.
    EXPECT_EQ(Pixels(kInputCrossed), Shown(IDC_INPUT_SWAP));
    Click(IDC_INPUT_SWAP);
    EXPECT_EQ(0, InputSwap());
}

TEST_F(SumDiffPageTest, HostChangesShowAtTheNextTick) {
    Open();
    params_->SetOutputSwap(1);
    // The setter is followed by the changed flag, as from a host, and a single tick must then
    // redraw the button.
    params_->SetChanged(1);
    Tick();
    EXPECT_EQ(Pixels(kOutputCrossed), Shown(IDC_OUTPUT_SWAP));
}

TEST_F(SumDiffPageTest, AFlagOtherThanZeroOrOneKeepsItsImageAndIgnoresClicks) {
    Open();
    params_->SetInputSwap(2);
    params_->SetChanged(1);
    Tick();
    // The page opened with the flag at 0, so the straight image is the one it keeps. The click
    // below must neither turn the 2 into 0 or 1 nor change the image.
    EXPECT_EQ(Pixels(kInputStraight), Shown(IDC_INPUT_SWAP));
    Click(IDC_INPUT_SWAP);
    EXPECT_EQ(2, InputSwap());
    EXPECT_EQ(Pixels(kInputStraight), Shown(IDC_INPUT_SWAP));
}

}  // namespace
