// The files a command names, checked before anything runs, so that a name Windows cannot hold
// or a file of the wrong kind is refused in words instead of failing half-way with a code.
#pragma once

#include <windows.h>

#include <string>

#include "command_line.h"

// Refuses, naming the path: a name with a character no Windows file name holds (the host is a
// Windows program: such a Linux name cannot reach it), an input (the WAV file, a --load file)
// that is not a regular file, since inputs are read with seeks, and an output (the WAV file, a
// --save file, a screenshot) that exists and is not a regular file; a reader waiting on a refused
// output pipe is given the end of the stream. A missing file or folder is left to the steps that
// open it, which say so.
HRESULT CheckFileArguments(const CommandLine& command, std::string* error);
