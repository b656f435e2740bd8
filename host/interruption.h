// Ctrl-C (and Ctrl-Break, or the console closing) ends the process at once with exit code 130
// and one line on stderr. Whatever it was writing vanishes with it (see pending_file.h); a step
// that moves finished files into place runs as an UninterruptedStep, which the interruption
// waits for, so the targets are either all as they were or all new.
#pragma once

void InstallInterruptionHandler();
// From here on an interruption says that the output was written; called inside the step that
// wrote it.
void NoteFilesWritten();

class UninterruptedStep {
  public:
    UninterruptedStep();
    ~UninterruptedStep();
    UninterruptedStep(const UninterruptedStep&) = delete;
    UninterruptedStep& operator=(const UninterruptedStep&) = delete;
};
