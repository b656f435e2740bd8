// Puts a plug-in into a chosen state before a run and saves its state after: factory presets
// through IEffectPresets, saved-stream files through IPersistStream.
#pragma once

#include <strmif.h>
#include <windows.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "pending_file.h"

// The names of the factory presets, by index.
HRESULT GetPresetNames(IBaseFilter* plugin, std::vector<std::wstring>* names);

// `preset` is an index (any run of decimal digits) or an exact preset name.
HRESULT ApplyPreset(IBaseFilter* plugin, const std::wstring& preset, std::string* error);

HRESULT LoadStateFile(IBaseFilter* plugin, const std::wstring& path, std::string* error);
// Writes the plug-in's saved stream into `file`, which stays pending.
HRESULT SaveState(IBaseFilter* plugin, PendingFile* file, std::string* error);
// Presets and loads in the given order; stops at the first that fails.
HRESULT ApplyStateSteps(IBaseFilter* plugin, const std::vector<StateStep>& steps,
                        std::string* error);
