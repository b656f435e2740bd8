// EffectPropertyPage: the one property page class of every plug-in, driven by the plug-in's
// PageDescription. It reaches the filter only through a ParamsPort held from OnConnect to
// OnDisconnect, calls the setters as soon as a control changes (there is no apply step), and
// polls the filter's Changed flag on its PageTimer to show changes made by the host.
#pragma once

#include <array>
#include <memory>

#include "framework/page/output_faders.h"
#include "framework/page/pad_area.h"
#include "framework/page/page_description.h"
#include "framework/page/page_parts.h"
#include "framework/page/parameter_row.h"
#include "platform/dshow_base.h"

namespace corvane {

class EffectPropertyPage : public CBasePropertyPage {
  public:
    EffectPropertyPage(const PageDescription& description, LPUNKNOWN outer, HRESULT* result);
    ~EffectPropertyPage() override;

    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    HRESULT OnConnect(IUnknown* object) override;
    HRESULT OnDisconnect() override;
    HRESULT OnDeactivate() override;
    INT_PTR OnReceiveMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // 0: no marker yet; 1: drawn; 2: the page was repainted, redraw at the next tick.
    enum class MarkerState { kNone, kDrawn, kRepaint };

    ParamsPort& Params();
    // The rows the page shows.
    int RowCount() const { return rowCount_; }
    void ReadEveryParameter();

    void OnInitDialog(HWND window);
    void OnCommand(int controlId, int code);
    void OnRowScroll(ParameterRow& row);
    void OnPointer(UINT message, WPARAM keys, LPARAM point);
    // Whether a message the user or the timer produced reaches the page's handling.
    bool HandlesInput(UINT message) const;
    void OnTimerTick();
    void RefreshControls();
    void CleanUp();

    void StorePadAxes();
    void ShowAxisImages();
    // Moves the pad position to where the row's value puts the marker on its axis.
    void FollowRow(const ParameterRow& row);
    void DrawMarkerAndStore();

    const PageDescription& description_;
    std::unique_ptr<ParamsPort> params_;
    std::array<ParameterRow, kMaxRows> rows_;
    int rowCount_ = 0;
    // Every table row's pad axis as last read or sent; the shown rows' own copies are theirs.
    PadAxis tableAxes_[kMaxRows] = {};
    OutputFaders faders_;
    PadArea pad_;
    PageParts parts_;
    AxisImages axisImages_ = {};
    int padPosition_[2] = {};
    MarkerState markerState_ = MarkerState::kNone;
    bool dragging_ = false;
    bool ticked_ = false;
    bool timerRunning_ = false;
    bool cleanedUp_ = true;
};

}  // namespace corvane
