#include "pending_file.h"

#include "interruption.h"

namespace {

// Attempts at a free temporary name before giving up.
constexpr int kTempNameAttempts = 100;
// A file cannot replace a target that another process has open at that moment (one checking
// or replacing it too, say): the move is tried again for up to a second.
constexpr int kMoveAttempts = 50;
constexpr DWORD kMoveRetryMilliseconds = 20;

HRESULT MoveOnto(WinFile& file, const std::wstring& target) {
    HRESULT hr = E_FAIL;
    for (int i = 0; i < kMoveAttempts; ++i) {
        if (i > 0) Sleep(kMoveRetryMilliseconds);
        hr = file.RenameTo(target);
        if (hr != HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED) &&
            hr != HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION)) {
            break;
        }
    }
    return hr;
}

}  // namespace

HRESULT PendingFile::Create(const std::wstring& target) {
    Discard();
    const std::wstring stem = target + L".partial-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    HRESULT hr = HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);
    // CREATE_NEW never takes over a file that is there already.
    for (int i = 0; i < kTempNameAttempts && hr == HRESULT_FROM_WIN32(ERROR_FILE_EXISTS); ++i) {
        hr = file_.CreateNew(stem + std::to_wstring(i));
    }
    if (SUCCEEDED(hr)) hr = file_.SetDeleteOnClose(true);
    if (FAILED(hr)) {
        Discard();
        return hr;
    }
    target_ = target;
    return S_OK;
}

HRESULT KeepTogether(std::initializer_list<PendingFile*> files) {
    // An interruption waits for the moves, so that the targets are all old or all new.
    UninterruptedStep step;
    HRESULT hr = S_OK;
    for (PendingFile* file : files) {
        if (SUCCEEDED(hr) && file != nullptr && file->IsOpen()) {
            hr = file->file_.SetDeleteOnClose(false);
        }
    }
    for (PendingFile* file : files) {
        if (file == nullptr || !file->IsOpen()) continue;
        if (SUCCEEDED(hr)) hr = MoveOnto(file->file_, file->target_);
        if (FAILED(hr)) file->file_.SetDeleteOnClose(true);
        file->Discard();
    }
    if (SUCCEEDED(hr)) NoteFilesWritten();
    return hr;
}
