// Finds the registered Corvane-DX filters and creates one by deliverable name or DLL path.
#pragma once

#include <strmif.h>
#include <windows.h>
#include <wrl/client.h>

#include <string>
#include <vector>

struct RegisteredPlugin {
    std::wstring name;
    CLSID clsid = {};
    std::wstring dll_path;
};

// Every registered filter whose name starts with "Corvane-DX", by name.
HRESULT ListRegisteredPlugins(std::vector<RegisteredPlugin>* plugins);

// The plug-in whose DLL file name (without extension, case-insensitive) matches the file name
// of `name_or_path`; null when none does.
const RegisteredPlugin* FindPlugin(const std::vector<RegisteredPlugin>& plugins,
                                   const std::wstring& name_or_path);

// Resolves and creates the plug-in's filter; on failure `error` says why. A path must name the
// registered DLL itself.
HRESULT CreatePluginFilter(const std::wstring& name_or_path,
                           Microsoft::WRL::ComPtr<IBaseFilter>* filter, std::string* error);
