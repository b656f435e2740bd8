// Captures what a visible, on-screen window shows, through a BitBlt from its own device
// context into a 32-bit DIB section.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace corvane {

struct WindowPixels {
    int width = 0;
    int height = 0;
    // Top-down rows of 0x00RRGGBB.
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// False when the window cannot be captured.
bool CaptureWindow(HWND window, WindowPixels* capture);

// The bits of a bitmap as GetBitmapBits gives them, to compare the image a control shows with a
// resource; empty for no bitmap.
std::vector<BYTE> BitmapBits(HBITMAP bitmap);

}  // namespace corvane
