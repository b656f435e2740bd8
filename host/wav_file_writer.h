// Writes a WAV file so that the target appears only complete: the samples go to a temporary
// file beside the target, which is renamed over it on Commit and deleted on Discard.
#pragma once

#include <string>

#include "wav_format.h"
#include "win_file.h"

class WavFileWriter {
  public:
    WavFileWriter() = default;
    ~WavFileWriter() { Discard(); }
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Creates the temporary file and reserves the header. Discards a previous unfinished file.
    HRESULT Begin(const std::wstring& target, const WavFormat& format);
    HRESULT Append(const void* bytes, size_t count);
    // Writes the final header and padding, then moves the file onto the target. On failure the
    // temporary file is deleted.
    HRESULT Commit();
    // Drops the temporary file; the target is left as it was.
    void Discard();

    bool IsWriting() const { return file_.IsOpen(); }
    uint64_t DataBytes() const { return data_bytes_; }

  private:
    WinFile file_;
    std::wstring target_;
    std::wstring temp_path_;
    WavFormat format_;
    uint64_t header_bytes_ = 0;
    uint64_t data_bytes_ = 0;
};
