// Writes and reads the WAV files that the graph tests push through a plug-in.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "wav_file_writer.h"
#include "wav_format.h"
#include "win_file.h"

// Builds paths in the temporary directory and moves whole sample vectors to and from WAV files,
// reporting failure as false. GetTempPathW ends its result with a backslash, so the name is
// appended directly.
inline std::wstring TempWavPath(const wchar_t* name) {
    WCHAR directory[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, directory);
    return std::wstring(directory) + name;
}

template <class Sample>
bool WriteWav(const std::wstring& path, const WavFormat& format,
              const std::vector<Sample>& samples) {
    WavFileWriter writer;
    return SUCCEEDED(writer.Begin(path, format)) &&
           SUCCEEDED(writer.Append(samples.data(), samples.size() * sizeof(Sample))) &&
           SUCCEEDED(writer.Finish()) && SUCCEEDED(KeepTogether({&writer.pending()}));
}

template <class Sample>
bool ReadWav(const std::wstring& path, WavFormat* format, std::vector<Sample>* samples) {
    WinFile file;
    WavLayout layout;
    if (FAILED(file.OpenForReading(path)) || ParseWavFile(file, &layout) != WavError::kNone) {
        return false;
    }
    *format = layout.format;
    // Division drops a trailing partial sample: 10 data bytes read as 4-byte samples give 2
    // samples and an 8-byte read.
    samples->resize(layout.data_bytes / sizeof(Sample));
    const size_t bytes = samples->size() * sizeof(Sample);
    return file.ReadAt(layout.data_offset, samples->data(), bytes) == bytes;
}

inline WavFormat MakeWavFormat(SampleKind kind, uint16_t channels, uint32_t rate) {
    WavFormat format;
    format.kind = kind;
    format.channels = channels;
    format.sample_rate = rate;
    // Stereo float gives 2 * 32 / 8 = 8 bytes per frame.
    format.bits_per_sample = kind == SampleKind::kPcm ? 16 : 32;
    format.block_align = static_cast<uint16_t>(channels * format.bits_per_sample / 8);
    return format;
}
