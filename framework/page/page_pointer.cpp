// The X-Y pad's two directions: the pointer sets the marker and every assigned row's value; a
// row's value moves the marker along the row's axis.
#include <windowsx.h>

#include "framework/page/effect_property_page.h"
#include "framework/page/slider_maps.h"

namespace corvane {

// Turns a press, drag or release over the pad into a marker position and new row values. Row
// values are not stored here: each row writes its edit, whose change notification passes the value
// on.
void EffectPropertyPage::OnPointer(UINT message, WPARAM keys, LPARAM point) {
    // The equality is exact, so holding Shift or Ctrl stops the drag from updating unless
    // padDragIgnoresKeys is set.
    const bool keysAllowDrag = description_.padDragIgnoresKeys || keys == MK_LBUTTON;
    if (message == WM_MOUSEMOVE && !(keysAllowDrag && dragging_)) return;
    // Cleared before the inside test, so a release over the margin or outside the pad still ends
    // the drag.
    if (message == WM_LBUTTONUP) dragging_ = false;

    const RECT pad = pad_.ScreenRect();
    POINT p = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    ClientToScreen(m_hwnd, &p);
    const int m = kPadPointerMargin;
    const bool inside =
        pad.left + m < p.x && p.x < pad.right - m && pad.top + m < p.y && p.y < pad.bottom - m;
    // A drag that leaves the pad only pauses: dragging_ stays set, and moves count again once the
    // pointer is back inside.
    if (!inside) return;
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) dragging_ = true;

    padPosition_[0] = p.x - pad.left;
    padPosition_[1] = p.y - pad.top;
    DrawMarkerAndStore();

    const int width = pad.right - pad.left;
    const int height = pad.bottom - pad.top;
    const int inset = description_.padPointerInset;
    // Only the rows see the flipped offset; padPosition_ stays measured from the top. In a pad 240
    // high, a pointer 40 from the top gives 200 with kFromBottom.
    const int verticalOffset =
        description_.padVertical == PadVertical::kFromBottom ? pad.bottom - p.y : p.y - pad.top;
    for (int i = 0; i < RowCount(); ++i) {
        switch (rows_[i].Axis()) {
            case kPadAxisX:
                rows_[i].SetFromPadPosition(PadPointerPosition(p.x - pad.left, width, inset),
                                            kPadAxisX);
                break;
            case kPadAxisY:
                rows_[i].SetFromPadPosition(PadPointerPosition(verticalOffset, height, inset),
                                            kPadAxisY);
                break;
            case kPadAxisNone:
                break;
        }
    }
}

// Changes padPosition_ only; DrawMarkerAndStore must follow to show and store it.
void EffectPropertyPage::FollowRow(const ParameterRow& row) {
    const RECT pad = pad_.ScreenRect();
    switch (row.Axis()) {
        case kPadAxisX:
            padPosition_[0] = PadMarkerOffset(row.Fraction(), pad.right - pad.left, false);
            break;
        case kPadAxisY:
            padPosition_[1] = PadMarkerOffset(row.Fraction(), pad.bottom - pad.top,
                                              description_.padVertical == PadVertical::kFromBottom);
            break;
        case kPadAxisNone:
            break;
    }
}

void EffectPropertyPage::DrawMarkerAndStore() {
    pad_.DrawMarker(padPosition_[0], padPosition_[1]);
    Params().SetPadPosition(padPosition_[0], padPosition_[1]);
}

}  // namespace corvane
