#include "plugin_state.h"

#include <objbase.h>
#include <wrl/client.h>

#include <algorithm>

#include "console_text.h"
#include "file_paths.h"
#include "corvane/ieffect_presets.h"
#include "win_file.h"

using Microsoft::WRL::ComPtr;

namespace {

// A saved state is a few hundred bytes; anything far larger is not one.
constexpr uint64_t kMaxStateFileBytes = 1 << 20;
// Capacity in wide characters, not bytes, of the buffer handed over for each name.
constexpr int kMaxPresetNameLength = 256;

HRESULT QueryPresets(IBaseFilter* plugin, ComPtr<IEffectPresets>* presets) {
    return plugin->QueryInterface(IID_IEffectPresets,
                                  reinterpret_cast<void**>(presets->ReleaseAndGetAddressOf()));
}

bool IsPresetIndex(const std::wstring& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The value of the digits when it is below `limit`, otherwise `limit`; leading zeros count for
// nothing and no length of digits overflows.
size_t IndexBelow(const std::wstring& digits, size_t limit) {
    size_t value = 0;
    for (wchar_t c : digits) {
        value = value * 10 + static_cast<size_t>(c - L'0');
        if (value >= limit) return limit;
    }
    return value;
}

// The preset's index, or names.size() when there is none: digits are an index, anything else
// a name matched exactly.
size_t FindPresetIndex(const std::vector<std::wstring>& names, const std::wstring& preset) {
    if (IsPresetIndex(preset)) return IndexBelow(preset, names.size());
    return static_cast<size_t>(std::find(names.begin(), names.end(), preset) - names.begin());
}

std::string NoSuchPreset(const std::wstring& preset, size_t count) {
    const std::string listing = "'corvane presets PLUGIN' lists them";
    if (!IsPresetIndex(preset)) return "unknown preset " + Quoted(preset) + " (" + listing + ")";
    if (count == 0) return "preset " + Quoted(preset) + ": this plug-in has no presets";
    return "preset index " + Quoted(preset) + " is out of range: the presets are 0 to " +
           std::to_string(count - 1) + " (" + listing + ")";
}

}  // namespace

// A name's position in the list is the index ApplyPreset later passes to the plug-in, so the order
// must be kept.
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
    const size_t index = FindPresetIndex(names, preset);
    if (index == names.size()) {
        *error = NoSuchPreset(preset, names.size());
        return E_INVALIDARG;
    }
    ComPtr<IEffectPresets> presets;
    hr = QueryPresets(plugin, &presets);
    if (SUCCEEDED(hr)) hr = presets->ApplyPreset(static_cast<int>(index));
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
    // Tested before the buffer is allocated, so a huge file chosen by mistake costs no memory.
    // Exactly 1048576 bytes still passes.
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
    // Writing leaves the position at the end of the stream, and Load reads from the current
    // position, so without this rewind it would find no data.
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

HRESULT ApplyStateSteps(IBaseFilter* plugin, const std::vector<StateStep>& steps,
                        std::string* error) {
    for (const StateStep& step : steps) {
        const HRESULT hr = step.kind == StateStep::Kind::kPreset
                               ? ApplyPreset(plugin, step.value, error)
                               : LoadStateFile(plugin, step.value, error);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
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
