// A file that appears at its target only when it is kept: it is written beside the target under
// a temporary name and marked for deletion from the moment it exists, so that it vanishes with
// its handle whatever ends the process (an error, Ctrl-C, a kill or a crash) before Keep.
#pragma once

#include <initializer_list>
#include <string>

#include "win_file.h"

class PendingFile {
  public:
    PendingFile() = default;
    ~PendingFile() { Discard(); }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the temporary file beside `target` (so that the final rename stays on one volume),
    // named after it with this process's id, so that its name says what it is.
    HRESULT Create(const std::wstring& target);
    WinFile& file() { return file_; }
    const std::wstring& target() const { return target_; }
    bool IsOpen() const { return file_.IsOpen(); }
    // Closes the temporary file, which deletes it; the target is left as it was.
    void Discard() { file_.Close(); }

  private:
    friend HRESULT KeepTogether(std::initializer_list<PendingFile*> files);

    WinFile file_;
    std::wstring target_;
};

// Moves every open file of `files` (null entries are skipped) onto its target, as one step that
// Ctrl-C waits for (interruption.h). Each is unmarked before any is moved, so a failure there
// leaves every target as it was; a failure while moving discards the files not yet moved.
HRESULT KeepTogether(std::initializer_list<PendingFile*> files);
