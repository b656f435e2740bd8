// The page's dialog procedure: set-up, control notifications, scrolling, help and clean-up.
#include "framework/page/effect_property_page.h"
#include "framework/page/page_help.h"
#include "framework/page/page_timer_id.h"

namespace corvane {

// When the description asks for it, input and timer messages are dropped while there is no
// parameter port. Set-up, painting, help and clean-up still pass, because the dialog can open and
// close without a port.
bool EffectPropertyPage::HandlesInput(UINT message) const {
    if (!description_.ignoreInputWhileDetached || params_) return true;
    switch (message) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_TIMER:
            return false;
        default:
            return true;
    }
}

INT_PTR EffectPropertyPage::OnReceiveMessage(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (!HandlesInput(message)) return FALSE;
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog(window);
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            // For a trackbar, lParam carries the control's window handle, which identifies the
            // row.
            for (int i = 0; i < RowCount(); ++i) {
                if (rows_[i].trackbar() == reinterpret_cast<HWND>(lParam)) OnRowScroll(rows_[i]);
            }
            return TRUE;
        case WM_VSCROLL:
            faders_.OnScroll(Params(), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            OnPointer(message, wParam, lParam);
            return TRUE;
        case WM_TIMER:
            if (wParam == kPageTimerId) OnTimerTick();
            return TRUE;
        case WM_PAINT:
            // Records that the drawn marker's surroundings were repainted; before the first
            // drawing the state stays as it is. FALSE leaves the painting itself to the default
            // handling.
            if (markerState_ == MarkerState::kDrawn) markerState_ = MarkerState::kRepaint;
            return FALSE;
        case WM_HELP:
            if (!description_.help.table) return FALSE;
            ShowHelp(window, reinterpret_cast<const HELPINFO*>(lParam), description_.help, g_hInst);
            return TRUE;
        case WM_CLOSE:
            CleanUp();
            return TRUE;
        case WM_DESTROY:
            // CleanUp stops the timer and closes help through m_hwnd, so the handle is cleared
            // only afterwards. If WM_CLOSE has already cleaned up, this call returns at once.
            CleanUp();
            m_hwnd = nullptr;
            return TRUE;
        default:
            return FALSE;
    }
}

// Rows, faders, pad and parts are all attached before the first edit is written, because the
// change notifications from those writes come back through OnCommand, which looks up controls by
// id in rows, faders and parts.
void EffectPropertyPage::OnInitDialog(HWND window) {
    // Without this reset, a dialog opened after an earlier clean-up would never release its timer
    // and images.
    cleanedUp_ = false;
    for (int i = 0; i < RowCount(); ++i) rows_[i].Attach(window, description_.sliderMinimum);
    faders_.Attach(window, description_, g_hInst);
    pad_.Attach(GetDlgItem(window, description_.pad));
    markerState_ = MarkerState::kNone;
    dragging_ = false;
    ticked_ = false;
    parts_.Attach(window);

    // Writing a value or level edit moves its slider and calls its setter through the edit's
    // change notification; writing a bound calls nothing.
    for (int i = 0; i < RowCount(); ++i) rows_[i].WriteValueEdit();
    for (int i = 0; i < RowCount(); ++i) rows_[i].WriteHighEdit();
    for (int i = 0; i < RowCount(); ++i) rows_[i].WriteLowEdit();
    faders_.WriteEdits();

    const AxisImageIds& ids = description_.axisImages;
    // The array is indexed by PadAxis, so a row's axis value selects its image directly.
    axisImages_[kPadAxisNone] = LoadBitmap(g_hInst, MAKEINTRESOURCE(ids.none));
    axisImages_[kPadAxisX] = LoadBitmap(g_hInst, MAKEINTRESOURCE(ids.x));
    axisImages_[kPadAxisY] = LoadBitmap(g_hInst, MAKEINTRESOURCE(ids.y));
    ShowAxisImages();

    // No callback is given, so ticks arrive as WM_TIMER in OnReceiveMessage, which compares the
    // id.
    SetTimer(window, kPageTimerId, description_.timerPeriodMs, nullptr);
}

// Offers the notification to the rows, then the faders, then the parts. The first row that knows
// the id ends the search even if it ignores the code, so a row's EN_SETFOCUS, for example, goes no
// further.
void EffectPropertyPage::OnCommand(int controlId, int code) {
    for (int i = 0; i < RowCount(); ++i) {
        ParameterRow& row = rows_[i];
        switch (row.Which(controlId)) {
            case ParameterRow::Control::kAxisCycle:
                if (code == BN_CLICKED) {
                    row.CycleAxis();
                    // The whole axis assignment is sent to the filter, not just the clicked row's.
                    StorePadAxes();
                    row.ShowAxisImage(axisImages_);
                }
                return;
            case ParameterRow::Control::kLowEdit:
                // Bounds take effect only on leaving the edit, so typing "150" does not apply 1
                // and 15 on the way. The value edit below also reacts to each change.
                if (code == EN_KILLFOCUS) row.OnLowEditLeft(Params());
                return;
            case ParameterRow::Control::kHighEdit:
                if (code == EN_KILLFOCUS) row.OnHighEditLeft(Params());
                return;
            case ParameterRow::Control::kValueEdit:
                if (code == EN_CHANGE || code == EN_KILLFOCUS)
                    row.OnValueEditNotify(Params(), code);
                return;
            case ParameterRow::Control::kNone:
                break;
        }
    }
    if (faders_.OnCommand(Params(), controlId, code)) return;
    parts_.OnCommand(Params(), controlId, code);
}

// The row takes over the trackbar's new position first; the marker is drawn and stored last, after
// FollowRow has run for that row.
void EffectPropertyPage::OnRowScroll(ParameterRow& row) {
    row.OnTrackbarMoved();
    FollowRow(row);
    DrawMarkerAndStore();
}

void EffectPropertyPage::StorePadAxes() {
    // Axes are stored by table row, not by place on the page. If the page shows table rows 0 and
    // 2, entries 0 and 2 are written and entry 1 keeps its earlier value for SetPadAxes.
    for (int i = 0; i < RowCount(); ++i) tableAxes_[rows_[i].TableRow()] = rows_[i].axis;
    Params().SetPadAxes(tableAxes_);
}

void EffectPropertyPage::ShowAxisImages() {
    for (int i = 0; i < RowCount(); ++i) rows_[i].ShowAxisImage(axisImages_);
}

// Undoes OnInitDialog. Both WM_CLOSE and WM_DESTROY lead here, and the flag lets only the first
// call per dialog do the work.
void EffectPropertyPage::CleanUp() {
    if (cleanedUp_) return;
    cleanedUp_ = true;
    KillTimer(m_hwnd, kPageTimerId);
    pad_.Detach();
    faders_.Detach();
    for (HBITMAP& image : axisImages_) {
        if (image) DeleteObject(image);
        // Nulling the handle keeps a deleted bitmap from being used or deleted again.
        image = nullptr;
    }
    // A null HELPINFO makes ShowHelp send HELP_QUIT for this page's help file.
    if (description_.help.fileName) ShowHelp(m_hwnd, nullptr, description_.help, g_hInst);
    parts_.Detach();
}

}  // namespace corvane
