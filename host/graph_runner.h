// Runs a file through a plug-in in a real filter graph: our WAV source, the plug-in and our WAV
// renderer, with no reference clock so that it runs as fast as the processing allows.
#pragma once

#include <strmif.h>
#include <windows.h>

#include <string>

#include "pending_file.h"

// Writes `output` only when the whole input went through, and moves it into place together with
// `companion` (a file that goes with it, or null); `error` names what failed otherwise. Reports
// progress on stderr.
HRESULT ProcessThroughGraph(IBaseFilter* plugin, const std::wstring& input,
                            const std::wstring& output, PendingFile* companion, std::string* error);
