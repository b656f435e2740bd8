// Helpers for the host tests: a private scratch folder, deterministic sample bytes, and WAV
// data read back through the host's own code.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "wav_fixture.h"

// A new empty folder under %TEMP%, removed with its files when the object goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"corvane-host-test-" +
                std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(next_id_++);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~ScratchFolder() {
        for (const std::wstring& name : FileNames()) DeleteFileW(File(name).c_str());
        RemoveDirectoryW(path_.c_str());
    }
    std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::vector<std::wstring> FileNames() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(File(L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

  private:
    static inline int next_id_ = 0;
    std::wstring path_;
};

// Deterministic sample bytes: full-range 16-bit values, or floats in [-1, 1).
inline std::vector<uint8_t> TestSamples(const WavFormat& format, size_t frames) {
    std::vector<uint8_t> bytes(frames * format.block_align);
    const size_t step = format.kind == SampleKind::kFloat ? 4 : 2;
    uint32_t state = 12345;
    for (size_t i = 0; i + step <= bytes.size(); i += step) {
        state = state * 1664525u + 1013904223u;
        if (format.kind == SampleKind::kFloat) {
            const float value = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
            memcpy(&bytes[i], &value, step);
        } else {
            const auto value = static_cast<uint16_t>(state >> 16);
            memcpy(&bytes[i], &value, step);
        }
    }
    return bytes;
}

// The data chunk of a WAV file; fails the test when the file does not read.
inline std::vector<uint8_t> ReadWavData(const std::wstring& path, WavFormat* format) {
    std::vector<uint8_t> data;
    EXPECT_TRUE(ReadWav(path, format, &data)) << "not a readable WAV file";
    return data;
}

inline bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
