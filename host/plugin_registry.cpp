#include "plugin_registry.h"

#include <oleauto.h>
#include <uuids.h>

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "console_text.h"

using Microsoft::WRL::ComPtr;

namespace {

constexpr std::wstring_view kSuiteNamePrefix = L"Corvane-DX";

// "broadener" for "broadener", "Broadener.DLL" and "Z:\x\broadener.dll" alike.
std::wstring PluginKey(const std::wstring& name_or_path) {
    const size_t slash = name_or_path.find_last_of(L"\\/");
    std::wstring key = slash == std::wstring::npos ? name_or_path : name_or_path.substr(slash + 1);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    constexpr std::wstring_view kExtension = L".dll";
    if (key.size() > kExtension.size() && key.ends_with(kExtension)) {
        key.resize(key.size() - kExtension.size());
    }
    return key;
}

std::wstring ReadBagString(IPropertyBag* bag, const wchar_t* property) {
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (SUCCEEDED(bag->Read(property, &value, nullptr)) && value.vt == VT_BSTR) {
        text = value.bstrVal;
    }
    VariantClear(&value);
    return text;
}

std::wstring InprocServerPath(const CLSID& clsid) {
    wchar_t clsid_text[40];
    if (StringFromGUID2(clsid, clsid_text, 40) == 0) return {};
    const std::wstring key = std::wstring(L"CLSID\\") + clsid_text + L"\\InprocServer32";
    wchar_t path[MAX_PATH * 2];
    DWORD size = sizeof(path);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path,
                     &size) != ERROR_SUCCESS) {
        return {};
    }
    return path;
}

void AddIfSuitePlugin(IMoniker* moniker, std::vector<RegisteredPlugin>* plugins) {
    ComPtr<IPropertyBag> bag;
    if (FAILED(moniker->BindToStorage(nullptr, nullptr, IID_PPV_ARGS(&bag)))) return;
    RegisteredPlugin plugin;
    plugin.name = ReadBagString(bag.Get(), L"FriendlyName");
    const std::wstring clsid_text = ReadBagString(bag.Get(), L"CLSID");
    if (!plugin.name.starts_with(kSuiteNamePrefix) ||
        FAILED(CLSIDFromString(clsid_text.c_str(), &plugin.clsid))) {
        return;
    }
    plugin.dll_path = InprocServerPath(plugin.clsid);
    plugins->push_back(std::move(plugin));
}

}  // namespace

HRESULT ListRegisteredPlugins(std::vector<RegisteredPlugin>* plugins) {
    plugins->clear();
    ComPtr<ICreateDevEnum> devices;
    HRESULT hr = CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&devices));
    if (FAILED(hr)) return hr;
    ComPtr<IEnumMoniker> monikers;
    hr = devices->CreateClassEnumerator(CLSID_LegacyAmFilterCategory, &monikers, 0);
    if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
    ComPtr<IMoniker> moniker;
    while (monikers->Next(1, moniker.ReleaseAndGetAddressOf(), nullptr) == S_OK) {
        AddIfSuitePlugin(moniker.Get(), plugins);
    }
    std::sort(plugins->begin(), plugins->end(),
              [](const RegisteredPlugin& a, const RegisteredPlugin& b) { return a.name < b.name; });
    return S_OK;
}

const RegisteredPlugin* FindPlugin(const std::vector<RegisteredPlugin>& plugins,
                                   const std::wstring& name_or_path) {
    const std::wstring key = PluginKey(name_or_path);
    for (const RegisteredPlugin& plugin : plugins) {
        if (!plugin.dll_path.empty() && PluginKey(plugin.dll_path) == key) return &plugin;
    }
    return nullptr;
}

HRESULT CreatePluginFilter(const std::wstring& name_or_path, ComPtr<IBaseFilter>* filter,
                           std::string* error) {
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
    hr = CoCreateInstance(plugin->clsid, nullptr, CLSCTX_INPROC_SERVER,
                          IID_PPV_ARGS(filter->ReleaseAndGetAddressOf()));
    if (FAILED(hr)) {
        *error = "cannot create the filter of " + Quoted(plugin->dll_path) + " (" +
                 HresultText(hr) + ")";
    }
    return hr;
}
