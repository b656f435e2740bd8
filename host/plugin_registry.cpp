/*
 * Finds the suite's filters in the registry and creates one from a name or a DLL path.
 * ListRegisteredPlugins collects the entries, FindPlugin picks one by the base name of its DLL,
 * and CreatePluginFilter joins the two and explains a failure. A name and a path lead to the same
 * entry, but a path must also be the very file that is registered. Creating a filter needs COM
 * initialized on the calling thread.
 */
#include "plugin_registry.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "console_text.h"
#include "file_paths.h"

using Microsoft::WRL::ComPtr;

namespace {

// The display name decides what belongs to the suite; filters with other names are left out of the
// list.
constexpr std::wstring_view kSuiteNamePrefix = L"Corvane-DX";

// "broadener" for "broadener", "Broadener.DLL" and "Z:\x\broadener.dll" alike.
std::wstring PluginKey(const std::wstring& name_or_path) {
    const size_t slash = name_or_path.find_last_of(L"\\/");
    std::wstring key = slash == std::wstring::npos ? name_or_path : name_or_path.substr(slash + 1);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    constexpr std::wstring_view kExtension = L".dll";
    // The name must be longer than the extension, so ".dll" alone is not cut down to an empty key.
    if (key.size() > kExtension.size() && key.ends_with(kExtension)) {
        key.resize(key.size() - kExtension.size());
    }
    return key;
}

// The default value of HKCR\\<key>, or empty.
std::wstring ClassesString(const std::wstring& key) {
    wchar_t text[MAX_PATH * 2];
    DWORD size = sizeof(text);
    // The size goes in as bytes, not characters. A value that does not fit the 520 characters
    // fails and reads as empty, like a missing one.
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS) {
        return {};
    }
    return text;
}

bool LooksLikePath(const std::wstring& name_or_path) {
    // The colon makes C:x.dll a path as well, while a bare broadener.dll counts as a name and
    // skips the file checks.
    return name_or_path.find_first_of(L"\\/:") != std::wstring::npos;
}

}  // namespace

// Reads the filter list the mapper keeps (HKCR\\Filter, one key per CLSID) straight from the
// registry: binding every filter's moniker through the device enumerator costs a good part of
// a second.
HRESULT ListRegisteredPlugins(std::vector<RegisteredPlugin>* plugins) {
    plugins->clear();
    HKEY filters = nullptr;
    LSTATUS status = RegOpenKeyExW(HKEY_CLASSES_ROOT, L"Filter", 0, KEY_READ, &filters);
    // Without the key no filter is registered, which is an empty list and not an error.
    if (status == ERROR_FILE_NOT_FOUND) return S_OK;
    if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
    wchar_t clsid_text[64];
    for (DWORD index = 0;; ++index) {
        // The call overwrites length with the size of the name it read, so the full capacity must
        // be set again for each key.
        DWORD length = 64;
        status =
            RegEnumKeyExW(filters, index, clsid_text, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        RegisteredPlugin plugin;
        const std::wstring clsid_key = std::wstring(L"CLSID\\") + clsid_text;
        plugin.name = ClassesString(clsid_key);
        if (!plugin.name.starts_with(kSuiteNamePrefix) ||
            FAILED(CLSIDFromString(clsid_text, &plugin.clsid))) {
            continue;
        }
        // May come back empty. The entry is still listed, but FindPlugin passes over it.
        plugin.dll_path = ClassesString(clsid_key + L"\\InprocServer32");
        plugins->push_back(std::move(plugin));
    }
    RegCloseKey(filters);
    std::sort(plugins->begin(), plugins->end(),
              [](const RegisteredPlugin& a, const RegisteredPlugin& b) { return a.name < b.name; });
    return S_OK;
}

// The result points into plugins, so it is valid while that vector lives unchanged. If two entries
// share a DLL base name, the first in the list wins.
const RegisteredPlugin* FindPlugin(const std::vector<RegisteredPlugin>& plugins,
                                   const std::wstring& name_or_path) {
    const std::wstring key = PluginKey(name_or_path);
    for (const RegisteredPlugin& plugin : plugins) {
        if (!plugin.dll_path.empty() && PluginKey(plugin.dll_path) == key) return &plugin;
    }
    return nullptr;
}

// Tests a given path before reading the registry, so a mistyped file name is reported as such and
// not as an unregistered plug-in.
HRESULT CreatePluginFilter(const std::wstring& name_or_path, ComPtr<IBaseFilter>* filter,
                           std::string* error) {
    if (LooksLikePath(name_or_path) && !FileExists(name_or_path)) {
        *error = "plug-in DLL " + Quoted(name_or_path) + " does not exist";
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    }
    std::vector<RegisteredPlugin> plugins;
    HRESULT hr = ListRegisteredPlugins(&plugins);
    if (FAILED(hr)) {
        *error = "cannot enumerate the registered filters (" + HresultText(hr) + ")";
        return hr;
    }
    const RegisteredPlugin* plugin = FindPlugin(plugins, name_or_path);
    if (plugin == nullptr) {
        *error = "plug-in " + Quoted(name_or_path) +
                 " is not registered (register its DLL with regsvr32; 'corvane list' shows the "
                 "registered ones)";
        return REGDB_E_CLASSNOTREG;
    }
    // FindPlugin compares base names alone: D:\new\broadener.dll would match a registered
    // C:\old\broadener.dll, and COM would then load the old one. Different spellings of one file
    // pass.
    if (LooksLikePath(name_or_path) && !SameFile(name_or_path, plugin->dll_path)) {
        *error = Quoted(name_or_path) + " is not the registered DLL of this plug-in (" +
                 Quoted(plugin->dll_path) + " is)";
        return REGDB_E_CLASSNOTREG;
    }
    // COM loads the DLL by its CLSID from the registration, not from the path the user gave.
    // Whatever filter held before is released first.
    hr = CoCreateInstance(plugin->clsid, nullptr, CLSCTX_INPROC_SERVER,
                          IID_PPV_ARGS(filter->ReleaseAndGetAddressOf()));
    if (FAILED(hr)) {
        *error = "cannot create the filter of " + Quoted(plugin->dll_path) + " (" +
                 HresultText(hr) + ")";
    }
    return hr;
}
