// The commands of corvane.exe; each returns the process exit code (0 on success).
#pragma once

#include <string>

#include "command_line.h"

int RunListCommand();
int RunPresetsCommand(const std::wstring& plugin);
int RunProcessCommand(const CommandLine& command);
// Shows the plug-in's property page; with a screenshot path, saves a PNG of it instead.
int RunPageCommand(const std::wstring& plugin, const std::wstring& screenshot_path);
