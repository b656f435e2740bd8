/*
 * Creates the plug-in, reads its preset names and prints them to stdout, with both kinds of
 * failure sharing one exit that returns 1.
 */
#include <wrl/client.h>

#include <cstdio>

#include "commands.h"
#include "console_text.h"
#include "plugin_registry.h"
#include "plugin_state.h"

int RunPresetsCommand(const std::wstring& plugin_name) {
    Microsoft::WRL::ComPtr<IBaseFilter> plugin;
    std::string error;
    HRESULT hr = CreatePluginFilter(plugin_name, &plugin, &error);
    std::vector<std::wstring> names;
    if (SUCCEEDED(hr)) {
        hr = GetPresetNames(plugin.Get(), &names);
        if (FAILED(hr)) error = "the plug-in's presets cannot be read (" + HresultText(hr) + ")";
    }
    if (FAILED(hr)) {
        PrintError(error);
        return 1;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // The number printed is the index ApplyPreset accepts in place of the name.
        std::printf("%zu  %s\n", i, Utf8(names[i]).c_str());
    }
    return 0;
}
