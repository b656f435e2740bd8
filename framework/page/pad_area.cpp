/*
 * Keeps the marker visible on the pad by subclassing the pad's window: the subclass procedure lets
 * the static paint and then draws the marker at its latest centre. Attach hands the object's own
 * address to the subclass, so the object has to stay in place until Detach. Nothing is drawn until
 * CreateMarker has succeeded.
 */
#include "framework/page/pad_area.h"

#include <commctrl.h>

#include <new>

namespace corvane {
namespace {

constexpr UINT_PTR kPadSubclassId = 1;

}  // namespace

void PadArea::Attach(HWND pad) {
    pad_ = pad;
    if (pad_)
        SetWindowSubclass(pad_, PaintThenMarker, kPadSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void PadArea::Detach() {
    if (pad_) RemoveWindowSubclass(pad_, PaintThenMarker, kPadSubclassId);
    // With the handle cleared, the Detach in the destructor does nothing after an explicit one.
    pad_ = nullptr;
    marker_.reset();
}

RECT PadArea::ScreenRect() const {
    RECT rect = {};
    GetWindowRect(pad_, &rect);
    return rect;
}

bool PadArea::CreateMarker(int x, int y) {
    marker_.reset(new (std::nothrow) PadMarker(x, y));
    if (!marker_) return false;
    marker_->Draw(x, y, pad_);
    return true;
}

void PadArea::DrawMarker(int x, int y) {
    if (marker_) marker_->Draw(x, y, pad_);
}

LRESULT CALLBACK PadArea::PaintThenMarker(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    // The static has to paint first, or its bitmap would cover the marker.
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        auto* area = reinterpret_cast<PadArea*>(self);
        if (area->marker_) area->marker_->Draw(area->marker_->x(), area->marker_->y(), window);
    }
    return result;
}

}  // namespace corvane
