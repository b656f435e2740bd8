// A Win32 file handle that closes itself, with positioned reads (as a ByteSource) and writes.
// The position is kept here, so in-order transfers go without a seek: plain sequential ReadFile
// and WriteFile calls are far cheaper under Wine than positioned (OVERLAPPED) ones.
#pragma once

#include <windows.h>

#include <string>

#include "wav_format.h"

class WinFile : public ByteSource {
  public:
    WinFile() = default;
    ~WinFile() override { Close(); }
    WinFile(const WinFile&) = delete;
    WinFile& operator=(const WinFile&) = delete;

    HRESULT OpenForReading(const std::wstring& path);
    // Creates a file that must not exist yet; HRESULT_FROM_WIN32(ERROR_FILE_EXISTS) if it does.
    HRESULT CreateNew(const std::wstring& path);
    // Creates or truncates a file that is deleted when its last handle closes, however the
    // process ends; other handles may read it meanwhile.
    HRESULT CreateTemporary(const std::wstring& path);
    // Marks the open file to be deleted when its last handle closes (however the process ends),
    // or takes the mark back.
    HRESULT SetDeleteOnClose(bool delete_on_close);
    // Renames the open file to `path`, replacing a file there.
    HRESULT RenameTo(const std::wstring& path);
    void Close();
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

    uint64_t Size() const override;
    size_t ReadAt(uint64_t offset, void* destination, size_t count) override;
    HRESULT WriteAt(uint64_t offset, const void* source, size_t count);

  private:
    bool Seek(uint64_t offset);

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    uint64_t position_ = 0;
};
