// Writes an RGB image as a PNG file: uncompressed (stored) deflate blocks inside the zlib
// stream, which every PNG reader accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

// `pixels` holds width x height top-down 0x00RRGGBB values. The file appears whole or not at all.
HRESULT WritePng(const std::wstring& path, int width, int height,
                 const std::vector<std::uint32_t>& pixels);
