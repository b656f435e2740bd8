#include "interruption.h"

#include <windows.h>

#include <cstdio>

namespace {

// The shell's code for a process ended by SIGINT.
constexpr UINT kInterruptedExitCode = 130;

struct StepLockHolder {
    StepLockHolder() { InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
};

CRITICAL_SECTION& StepLock() {
    static StepLockHolder holder;
    return holder.section;
}

bool files_written = false;

// Runs on a thread of its own; the main thread may be anywhere, deep in a graph included, so
// the process ends without unwinding it.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    EnterCriticalSection(&StepLock());
    std::fputs(files_written ? "\ncorvane: interrupted; the output was already written\n"
                             : "\ncorvane: interrupted; nothing was written\n",
               stderr);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kInterruptedExitCode);
    return TRUE;
}

}  // namespace

void InstallInterruptionHandler() {
    StepLock();
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void NoteFilesWritten() { files_written = true; }

UninterruptedStep::UninterruptedStep() { EnterCriticalSection(&StepLock()); }

UninterruptedStep::~UninterruptedStep() { LeaveCriticalSection(&StepLock()); }
