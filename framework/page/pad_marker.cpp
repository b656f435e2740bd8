/*
 * Moves the marker by painting over it: Draw fills the square at the last centre, fills and
 * outlines the one at the new centre, and records that centre for the next call's erase. Only the
 * centres outlive a call; the brushes, pens and device context are released before it returns.
 */
#include "framework/page/pad_marker.h"

namespace corvane {
namespace {

constexpr int kHalfSide = 7;
constexpr COLORREF kMarkerGrey = RGB(192, 192, 192);
constexpr COLORREF kPadBlue = RGB(0, 0, 255);

// FillRect leaves out the right and bottom edges: a centre of 100 gives 93 to 107 and fills pixels
// 93 to 106.
RECT SquareAround(int x, int y) {
    return {x - kHalfSide, y - kHalfSide, x + kHalfSide, y + kHalfSide};
}

}  // namespace

BOOL PadMarker::Draw(int x, int y, HWND pad) {
    HBRUSH grey = CreateSolidBrush(kMarkerGrey);
    HBRUSH blue = CreateSolidBrush(kPadBlue);
    HPEN white = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    HPEN black = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    HDC dc = GetDC(pad);
    RECT client;
    GetClientRect(pad, &client);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);

    currentX_ = x;
    currentY_ = y;
    const RECT previous = SquareAround(previousX_, previousY_);
    // The erase comes before the new square because the two overlap on moves under 14 pixels.
    FillRect(dc, &previous, blue);
    const RECT current = SquareAround(x, y);
    FillRect(dc, &current, grey);

    HGDIOBJ savedPen = SelectObject(dc, white);
    MoveToEx(dc, x - 7, y + 6, nullptr);
    LineTo(dc, x - 7, y - 7);
    LineTo(dc, x + 6, y - 7);
    SelectObject(dc, black);
    LineTo(dc, x + 6, y + 6);
    LineTo(dc, x - 7, y + 6);
    LineTo(dc, x - 7, y + 5);
    LineTo(dc, x + 5, y + 5);
    LineTo(dc, x - 7, y + 5);
    previousX_ = currentX_;
    previousY_ = currentY_;

    // The pens must be out of the device context before they are deleted.
    SelectObject(dc, savedPen);
    ReleaseDC(pad, dc);
    DeleteObject(white);
    DeleteObject(black);
    DeleteObject(grey);
    DeleteObject(blue);
    return TRUE;
}

}  // namespace corvane
