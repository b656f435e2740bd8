/*
 * Copies pixels out of GDI into plain memory. CaptureWindow blits a window's client area into a
 * temporary bitmap whose bits are directly readable, then copies them out; BitmapBits reads the
 * raw bytes of an existing bitmap. Both report failure through an empty or false result.
 */
#include "host/page_host/window_capture.h"

#include <cstring>

namespace corvane {

bool CaptureWindow(HWND window, WindowPixels* capture) {
    RECT client;
    if (!GetClientRect(window, &client)) return false;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    // A negative height makes the rows run top-down, the order that WindowPixels promises.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(source, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool captured = false;
    if (section && memory) {
        HGDIOBJ saved = SelectObject(memory, section);
        captured = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
        // GDI may queue drawing calls, so the blit has to be finished before the bits are read
        // directly.
        GdiFlush();
        if (captured) {
            capture->width = width;
            capture->height = height;
            capture->pixels.resize(static_cast<size_t>(width) * height);
            // Rows of 4-byte pixels need no padding, so one copy takes the whole image: 300 by 200
            // pixels are 240,000 bytes.
            std::memcpy(capture->pixels.data(), bits, capture->pixels.size() * 4);
            // The top byte is unused in this format and may hold anything; cleared, equal colours
            // compare equal.
            for (std::uint32_t& pixel : capture->pixels) pixel &= 0x00FFFFFF;
        }
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(memory, saved);
    }
    if (section) DeleteObject(section);
    if (memory) DeleteDC(memory);
    ReleaseDC(window, source);
    return captured;
}

std::vector<BYTE> BitmapBits(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return {};
    // The byte width covers a whole row with its padding: a 16 by 16 bitmap at 32 bits has 64
    // bytes a row, 1024 in total.
    std::vector<BYTE> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
    GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return bits;
}

}  // namespace corvane
