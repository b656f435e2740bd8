/*
 * Builds the help file's path from the library's own path and turns a help request into one
 * WinHelp call. ShowHelp chooses between closing help, a control's own topic and the fallback
 * context, and calls through a replaceable function pointer.
 */
#include "framework/page/page_help.h"

#include <cstring>

namespace corvane {
namespace {

WinHelpFunction g_winHelp = WinHelpA;

const HelpContextPair* FindControl(const HelpContextPair* table, int controlId) {
    for (const HelpContextPair* pair = table; pair->controlId != 0; ++pair) {
        if (static_cast<int>(pair->controlId) == controlId) return pair;
    }
    return nullptr;
}

}  // namespace

WinHelpFunction SetWinHelpFunction(WinHelpFunction function) {
    const WinHelpFunction previous = g_winHelp;
    g_winHelp = function;
    return previous;
}

const char* FileNamePart(const char* path) {
    const char* name = path;
    for (const char* c = path; *c; ++c) {
        if (*c == ':' || *c == '\\') name = c + 1;
    }
    return name;
}

void ReplaceFileNamePart(char* buffer, int size, const char* fileName) {
    if (size <= 0) return;
    // FileNamePart stops only at a NUL, so the buffer gets one before the scan.
    buffer[size - 1] = '\0';
    char* name = const_cast<char*>(FileNamePart(buffer));
    // Only the room after the directory counts: in a 260-character buffer holding "C:\Fx\a.ax" the
    // name starts at 6, which leaves 254 including the terminator.
    lstrcpynA(name, fileName, size - static_cast<int>(name - buffer));
}

void GetHelpFilePath(HMODULE library, const char* helpFileName, char* buffer, int size) {
    if (size <= 0) return;
    std::memset(buffer, 0, size);
    GetModuleFileNameA(library, buffer, size);
    ReplaceFileNamePart(buffer, size, helpFileName);
}

void ShowHelp(HWND window, const HELPINFO* info, const PageHelp& help, HMODULE library) {
    char path[kHelpPathSize];
    GetHelpFilePath(library, help.fileName, path, kHelpPathSize);
    // This branch never touches the table, so a page without one can still close its help.
    if (!info) {
        g_winHelp(window, path, HELP_QUIT, 0);
        return;
    }
    if (info->iContextType == HELPINFO_WINDOW) {
        if (FindControl(help.table, info->iCtrlId)) {
            // HELP_WM_HELP takes the control's window and the whole table; WinHelp finds the topic
            // in it by the control's id.
            g_winHelp(static_cast<HWND>(info->hItemHandle), path, HELP_WM_HELP,
                      reinterpret_cast<ULONG_PTR>(help.table));
            return;
        }
    }
    g_winHelp(window, path, HELP_CONTEXT, help.fallbackContext);
}

}  // namespace corvane
