#include "plugin_state.h"

#include <objbase.h>
#include <wrl/client.h>

#include <cwctype>

#include "console_text.h"
#include "file_paths.h"
#include "corvane/ieffect_presets.h"
#include "win_file.h"

using Microsoft::WRL::ComPtr;

namespace {

// A saved state is a few hundred bytes; anything far larger is not one.
constexpr uint64_t kMaxStateFileBytes = 1 << 20;
constexpr int kMaxPresetNameLength = 256;

HRESULT QueryPresets(IBaseFilter* plugin, ComPtr<IEffectPresets>* presets) {
    return plugin->QueryInterface(IID_IEffectPresets,
                                  reinterpret_cast<void**>(presets->ReleaseAndGetAddressOf()));
}

bool ParseIndex(const std::wstring& text, int* index) {
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (wchar_t c : text) {
        if (!std::iswdigit(c)) return false;
        value = value * 10 + (c - L'0');
    }
    *index = value;
    return true;
}

int FindPresetIndex(const std::vector<std::wstring>& names, const std::wstring& preset) {
    int index = -1;
    if (ParseIndex(preset, &index)) return index < static_cast<int>(names.size()) ? index : -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == preset) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

HRESULT GetPresetNames(IBaseFilter* plugin, std::vector<std::wstring>* names) {
    names->clear();
    ComPtr<IEffectPresets> presets;
    HRESULT hr = QueryPresets(plugin, &presets);
    int count = 0;
    if (SUCCEEDED(hr)) hr = presets->GetPresetCount(&count);
    for (int i = 0; SUCCEEDED(hr) && i < count; ++i) {
        wchar_t name[kMaxPresetNameLength] = {};
        hr = presets->GetPresetName(i, name, kMaxPresetNameLength);
        names->push_back(name);
    }
    return hr;
}

HRESULT ApplyPreset(IBaseFilter* plugin, const std::wstring& preset, std::string* error) {
    std::vector<std::wstring> names;
    HRESULT hr = GetPresetNames(plugin, &names);
    if (FAILED(hr)) {
        *error = "the plug-in's presets cannot be read (" + HresultText(hr) + ")";
        return hr;
    }
    const int index = FindPresetIndex(names, preset);
    if (index < 0) {
        *error = "unknown preset " + Quoted(preset) + " ('corvane presets PLUGIN' lists them)";
        return E_INVALIDARG;
    }
    ComPtr<IEffectPresets> presets;
    hr = QueryPresets(plugin, &presets);
    if (SUCCEEDED(hr)) hr = presets->ApplyPreset(index);
    if (FAILED(hr))
        *error = "applying preset " + Quoted(preset) + " failed (" + HresultText(hr) + ")";
    return hr;
}

HRESULT LoadStateFile(IBaseFilter* plugin, const std::wstring& path, std::string* error) {
    WinFile file;
    HRESULT hr = file.OpenForReading(path);
    if (FAILED(hr)) {
        *error = "cannot open the state file " + Quoted(path);
        return hr;
    }
    const uint64_t size = file.Size();
    if (size > kMaxStateFileBytes) {
        *error = Quoted(path) + " is not a saved plug-in state (too large)";
        return E_INVALIDARG;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) {
        *error = "cannot read the state file " + Quoted(path);
        return E_FAIL;
    }
    ComPtr<IStream> stream;
    ComPtr<IPersistStream> persist;
    hr = CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    if (SUCCEEDED(hr)) hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    if (SUCCEEDED(hr)) hr = stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    if (SUCCEEDED(hr)) hr = plugin->QueryInterface(IID_PPV_ARGS(&persist));
    if (FAILED(hr)) {
        *error = "cannot load a state into the plug-in (" + HresultText(hr) + ")";
        return hr;
    }
    hr = persist->Load(stream.Get());
    if (FAILED(hr)) {
        *error = Quoted(path) + " is not a saved state of this plug-in (Load returned " +
                 HresultText(hr) + ")";
    }
    return hr;
}

HRESULT SaveState(IBaseFilter* plugin, PendingFile* file, std::string* error) {
    ComPtr<IStream> stream;
    ComPtr<IPersistStream> persist;
    HGLOBAL memory = nullptr;
    ULARGE_INTEGER size = {};
    HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    if (SUCCEEDED(hr)) hr = plugin->QueryInterface(IID_PPV_ARGS(&persist));
    if (SUCCEEDED(hr)) hr = persist->Save(stream.Get(), TRUE);
    if (SUCCEEDED(hr)) hr = stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &size);
    if (SUCCEEDED(hr)) hr = GetHGlobalFromStream(stream.Get(), &memory);
    if (FAILED(hr)) {
        *error = "saving the plug-in's state failed (" + HresultText(hr) + ")";
        return hr;
    }
    const void* bytes = GlobalLock(memory);
    hr = bytes != nullptr ? file->file().WriteAt(0, bytes, static_cast<size_t>(size.QuadPart))
                          : E_FAIL;
    GlobalUnlock(memory);
    if (FAILED(hr))
        *error = "cannot write the state file: " + DescribeFileError(hr, file->target());
    return hr;
}
