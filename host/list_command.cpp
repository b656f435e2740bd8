/*
 * Prints a name, CLSID and DLL block on stdout for each registered plug-in. Finding none still
 * exits with 0; a failed enumeration exits with 1.
 */
#include <cstdio>

#include "commands.h"
#include "console_text.h"
#include "plugin_registry.h"

int RunListCommand() {
    std::vector<RegisteredPlugin> plugins;
    const HRESULT hr = ListRegisteredPlugins(&plugins);
    if (FAILED(hr)) {
        PrintError("cannot enumerate the registered filters (" + HresultText(hr) + ")");
        return 1;
    }
    for (const RegisteredPlugin& plugin : plugins) {
        // A CLSID in text takes 38 characters with its braces, plus the terminator.
        wchar_t clsid[40] = {};
        StringFromGUID2(plugin.clsid, clsid, 40);
        std::printf(
            "%s\n    CLSID  %s\n    DLL    %s\n", Utf8(plugin.name).c_str(), Utf8(clsid).c_str(),
            plugin.dll_path.empty() ? "(no InprocServer32)" : Utf8(plugin.dll_path).c_str());
    }
    if (plugins.empty()) std::printf("no Corvane-DX filters are registered\n");
    return 0;
}
