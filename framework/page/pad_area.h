// PadArea: the X-Y pad's static control and the PadMarker on it. The static is subclassed so
// that every repaint of the pad draws the marker again after the static's own bitmap.
#pragma once

#include <windows.h>

#include <memory>

#include "framework/page/pad_marker.h"

namespace corvane {

class PadArea {
  public:
    PadArea() = default;
    PadArea(const PadArea&) = delete;
    PadArea& operator=(const PadArea&) = delete;
    ~PadArea() { Detach(); }

    void Attach(HWND pad);
    // Removes the subclass and deletes the marker.
    void Detach();

    HWND window() const { return pad_; }
    // The pad's window rectangle in screen coordinates, fetched afresh.
    RECT ScreenRect() const;

    bool HasMarker() const { return marker_ != nullptr; }
    // False when there is no memory for the marker.
    bool CreateMarker(int x, int y);
    // Moves the marker there; nothing happens before the marker exists.
    void DrawMarker(int x, int y);

  private:
    static LRESULT CALLBACK PaintThenMarker(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR self);

    HWND pad_ = nullptr;
    std::unique_ptr<PadMarker> marker_;
};

}  // namespace corvane
