// Context help of the page: the help file beside the plug-in's library, the control-to-topic
// table dispatch, and the one place that calls WinHelp (replaceable, so that tests can record
// the calls instead of starting the help viewer).
#pragma once

#include <windows.h>

#include "framework/page/page_description.h"

namespace corvane {

inline constexpr int kHelpPathSize = 260;

using WinHelpFunction = BOOL(WINAPI*)(HWND window, LPCSTR file, UINT command, ULONG_PTR data);

// Replaces the function that help calls go through; returns the previous one.
WinHelpFunction SetWinHelpFunction(WinHelpFunction function);

// The character after the last ':' or '\' of the path, or the path's start without either.
const char* FileNamePart(const char* path);

// Replaces the file-name part of the path in `buffer` (NUL-terminated, `size` characters) with
// `fileName`, cutting it to what fits and terminating it.
void ReplaceFileNamePart(char* buffer, int size, const char* fileName);

// The help file's full path: the library's own path with its file name replaced; always
// NUL-terminated within `size` characters.
void GetHelpFilePath(HMODULE library, const char* helpFileName, char* buffer, int size);

// With a HELPINFO for a control in the table: that control's pop-up topic; with any other
// HELPINFO: the fallback context; without one: closes help for the file.
void ShowHelp(HWND window, const HELPINFO* info, const PageHelp& help, HMODULE library);

}  // namespace corvane
