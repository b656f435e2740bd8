// PadMarker: the X-Y pad's square handle, 14 x 14 pixels around its centre, grey with white top
// and left edges and black right and bottom edges (the bottom two pixels deep). Drawing it at a
// new centre first paints its previous square in the pad's blue.
#pragma once

#include <windows.h>

namespace corvane {

class PadMarker {
  public:
    PadMarker(int x, int y) : previousX_(x), previousY_(y), currentX_(x), currentY_(y) {}

    // Draws through the pad's own device context, clipped to the pad.
    BOOL Draw(int x, int y, HWND pad);

    int x() const { return currentX_; }
    int y() const { return currentY_; }

  private:
    int previousX_;
    int previousY_;
    int currentX_;
    int currentY_;
};

}  // namespace corvane
