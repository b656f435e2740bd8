/*
 * Runs the two picture buttons that show and flip the matrix's swap flags on its property page.
 * Each toggle keeps a local copy of its flag, filled from the filter by ReadParameters.
 * OnInitDialog then finds the buttons, loads their bitmaps and shows the copies. A click flips the
 * copy, sends it to the filter and changes the picture, and OnDestroy releases the bitmaps.
 */
#include "sumdiff_mode_toggles.h"

#include <new>

#include "platform/dshow_base.h"
#include "sumdiff_page_ids.h"
#include "sumdiff_page_port.h"

namespace {

struct ToggleDescription {
    int controlId;
    int offImage;
    int onImage;
    HRESULT (SumDiffPagePort::*get)(int*);
    HRESULT (SumDiffPagePort::*set)(int);
};

// The order matches toggles_: entry i describes toggle i, and the loops below expect two entries.
constexpr ToggleDescription kToggles[] = {
    {IDC_INPUT_SWAP, IDB_INPUT_STRAIGHT, IDB_INPUT_CROSSED, &SumDiffPagePort::GetInputSwap,
     &SumDiffPagePort::SetInputSwap},
    {IDC_OUTPUT_SWAP, IDB_OUTPUT_STRAIGHT, IDB_OUTPUT_CROSSED, &SumDiffPagePort::GetOutputSwap,
     &SumDiffPagePort::SetOutputSwap},
};

class ModeToggle {
  public:
    void Attach(HWND dialog, const ToggleDescription& description) {
        description_ = &description;
        button_ = GetDlgItem(dialog, description.controlId);
        off_ = LoadBitmap(g_hInst, MAKEINTRESOURCE(description.offImage));
        on_ = LoadBitmap(g_hInst, MAKEINTRESOURCE(description.onImage));
    }
    // Clearing the handles lets the destructor call this again after OnDestroy without deleting a
    // bitmap twice.
    void Detach() {
        if (off_) DeleteObject(off_);
        if (on_) DeleteObject(on_);
        off_ = on_ = nullptr;
        button_ = nullptr;
    }
    ~ModeToggle() { Detach(); }

    // The description comes as an argument because description_ stays null until Attach runs.
    void Read(SumDiffPagePort& port, const ToggleDescription& description) {
        (port.*description.get)(&copy_);
    }

    void Show() const {
        // A flag other than 0 or 1 has no picture, so the button keeps its present one.
        if (!button_ || (copy_ != 0 && copy_ != 1)) return;
        SendMessage(button_, BM_SETIMAGE, IMAGE_BITMAP,
                    reinterpret_cast<LPARAM>(copy_ == 1 ? on_ : off_));
    }

    bool OnClicked(SumDiffPagePort& port, int controlId) {
        if (!description_ || controlId != description_->controlId) return false;
        if (copy_ == 0 || copy_ == 1) {
            copy_ = 1 - copy_;
            (port.*description_->set)(copy_);
            Show();
        }
        // The click belongs to this toggle even when its flag is neither 0 nor 1 and stays
        // unchanged.
        return true;
    }

  private:
    const ToggleDescription* description_ = nullptr;
    HWND button_ = nullptr;
    HBITMAP off_ = nullptr;
    HBITMAP on_ = nullptr;
    int copy_ = 0;
};

class SumDiffModeToggles final : public corvane::PageExtras {
  public:
    void ReadParameters(corvane::ParamsPort& params) override {
        SumDiffPagePort* port = Port(params);
        if (!port) return;
        for (int i = 0; i < 2; ++i) toggles_[i].Read(*port, kToggles[i]);
    }
    void OnInitDialog(HWND dialog, corvane::ParamsPort&) override {
        for (int i = 0; i < 2; ++i) toggles_[i].Attach(dialog, kToggles[i]);
        Show();
    }
    void OnDestroy() override {
        for (ModeToggle& toggle : toggles_) toggle.Detach();
    }
    void OnTimerTick(HWND, corvane::ParamsPort&) override {}
    void OnRefresh(HWND, corvane::ParamsPort&) override { Show(); }
    bool OnCommand(HWND, corvane::ParamsPort& params, int controlId, int code) override {
        SumDiffPagePort* port = Port(params);
        if (!port || code != BN_CLICKED) return false;
        for (ModeToggle& toggle : toggles_) {
            if (toggle.OnClicked(*port, controlId)) return true;
        }
        return false;
    }

  private:
    // The page hands a port that reaches no filter while it is disconnected.
    static SumDiffPagePort* Port(corvane::ParamsPort& params) {
        // The cast gives null for any other kind of port, and the callers then do nothing.
        return dynamic_cast<SumDiffPagePort*>(&params);
    }

    void Show() const {
        for (const ModeToggle& toggle : toggles_) toggle.Show();
    }

    ModeToggle toggles_[2];
};

}  // namespace

// Returns null when memory runs out, since the nothrow form does not raise an exception.
corvane::PageExtras* CreateSumDiffModeToggles() { return new (std::nothrow) SumDiffModeToggles; }
