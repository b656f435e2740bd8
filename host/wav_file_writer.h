// Writes a WAV file so that the target appears only complete: the samples go to a pending file
// beside the target (see pending_file.h), which Finish completes and KeepTogether (with any
// other files) moves onto the target.
#pragma once

#include <string>

#include "pending_file.h"
#include "wav_format.h"

class WavFileWriter {
  public:
    // Creates the pending file and reserves the header. Discards a previous unfinished file.
    HRESULT Begin(const std::wstring& target, const WavFormat& format);
    HRESULT Append(const void* bytes, size_t count);
    // Writes the final header and padding; the file stays pending. On failure it is discarded.
    HRESULT Finish();
    // Drops the pending file; the target is left as it was.
    void Discard() { pending_.Discard(); }

    uint64_t DataBytes() const { return data_bytes_; }
    PendingFile& pending() { return pending_; }

  private:
    PendingFile pending_;
    WavFormat format_;
    uint64_t header_bytes_ = 0;
    uint64_t data_bytes_ = 0;
};
