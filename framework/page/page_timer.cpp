// PageTimer: creates the pad marker at the first tick, then polls the filter's Changed flag and
// rewrites the page from the filter when it is set or when the page was repainted. A page may
// leave the polling to the ticks after the first.
#include "framework/page/effect_property_page.h"

namespace corvane {

void EffectPropertyPage::OnTimerTick() {
    if (markerState_ == MarkerState::kNone && pad_.CreateMarker(padPosition_[0], padPosition_[1])) {
        markerState_ = MarkerState::kDrawn;
    }
    const bool firstTick = !ticked_;
    ticked_ = true;
    if (firstTick && description_.firstTickOnlyDrawsMarker) return;
    const bool repaintRefresh = markerState_ == MarkerState::kRepaint;
    if (repaintRefresh) {
        RefreshControls();
        markerState_ = MarkerState::kDrawn;
    } else {
        int changed = 0;
        Params().GetChanged(&changed);
        if (changed == 1) {
            // Cleared first: a preset applied while the page rewrites itself raises it again
            // and is shown at the next tick.
            Params().SetChanged(0);
            RefreshControls();
        }
    }
    parts_.Tick(Params(), repaintRefresh);
}

void EffectPropertyPage::RefreshControls() {
    ReadEveryParameter();
    if (!m_hwnd) return;
    for (int i = 0; i < RowCount(); ++i) {
        rows_[i].WriteValueEdit();
        rows_[i].WriteLowEdit();
        rows_[i].WriteHighEdit();
    }
    parts_.Show();
    faders_.WriteEdits();
    pad_.DrawMarker(padPosition_[0], padPosition_[1]);
    for (int i = 0; description_.refreshFollowsAxisRows && i < RowCount(); ++i) {
        if (rows_[i].Axis() == kPadAxisNone) continue;
        FollowRow(rows_[i]);
        DrawMarkerAndStore();
    }
    ShowAxisImages();
}

}  // namespace corvane
