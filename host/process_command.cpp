#include <wrl/client.h>

#include <cstdio>

#include "commands.h"
#include "console_text.h"
#include "file_paths.h"
#include "graph_runner.h"
#include "plugin_registry.h"
#include "plugin_state.h"
#include "test_signal.h"
#include "wav_format.h"
#include "win_file.h"

namespace {

constexpr wchar_t kTestOutputName[] = L"corvane-test-out.wav";

// Writes the built-in test signal into a temporary WAV file that goes when `file` closes, however
// the process ends; `path` names it for the source.
HRESULT WriteTestSignal(WinFile* file, std::wstring* path, std::string* error) {
    wchar_t folder[MAX_PATH];
    if (GetTempPathW(MAX_PATH, folder) == 0) {
        *error = "cannot find the folder for temporary files";
        return HRESULT_FROM_WIN32(GetLastError());
    }
    // Named after this process, which no other running one shares.
    *path = std::wstring(folder) + L"corvane-test-input-" + std::to_wstring(GetCurrentProcessId()) +
            L".wav";
    const std::vector<int16_t> samples = MakeTestSignal();
    const size_t bytes = samples.size() * sizeof(int16_t);
    const std::vector<uint8_t> header = BuildWavHeader(TestSignalFormat(), bytes);
    HRESULT hr = file->CreateTemporary(*path);
    if (SUCCEEDED(hr)) hr = file->WriteAt(0, header.data(), header.size());
    if (SUCCEEDED(hr)) hr = file->WriteAt(header.size(), samples.data(), bytes);
    if (FAILED(hr)) {
        file->Close();
        *error = "cannot write the test signal: " + DescribeFileError(hr, *path);
    }
    return hr;
}

// Refuses, before anything runs, a plan that would overwrite the input or the output with
// something else, or write where no folder is.
HRESULT CheckFilePlan(const std::wstring& input, const std::wstring& output,
                      const std::wstring& save, std::string* error) {
    // An empty input stands for the test signal, whose file does not exist yet, so there is
    // nothing to compare.
    if (!input.empty() && SameFile(input, output)) {
        *error = "the output " + Quoted(output) + " is the input file; choose another output";
        return E_INVALIDARG;
    }
    if (!save.empty() && !input.empty() && SameFile(save, input)) {
        *error = "--save " + Quoted(save) + " would overwrite the input file";
        return E_INVALIDARG;
    }
    if (!save.empty() && SameFile(save, output)) {
        *error = "--save " + Quoted(save) + " would overwrite the output file";
        return E_INVALIDARG;
    }
    for (const std::wstring* path : {&output, &save}) {
        if (!path->empty() && !ParentFolderExists(*path)) {
            *error = DescribeFileError(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), *path);
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        }
    }
    return S_OK;
}

HRESULT Process(const CommandLine& command, std::string* error) {
    const bool test_signal = command.input.empty();
    std::wstring input = command.input;
    const std::wstring output = test_signal ? kTestOutputName : command.output;
    HRESULT hr = CheckFilePlan(input, output, command.save_path, error);
    if (FAILED(hr)) return hr;
    // The state file is created now, so that an unwritable one is refused before any processing.
    PendingFile state;
    if (!command.save_path.empty()) {
        hr = state.Create(command.save_path);
        if (FAILED(hr)) {
            *error = "cannot write the state file: " + DescribeFileError(hr, command.save_path);
            return hr;
        }
    }

    Microsoft::WRL::ComPtr<IBaseFilter> plugin;
    hr = CreatePluginFilter(command.plugin, &plugin, error);
    if (SUCCEEDED(hr)) hr = ApplyStateSteps(plugin.Get(), command.state_steps, error);
    // Processing leaves the parameters as they are, so the state saved now is the state after
    // the run; it waits in its pending file to be moved into place with the output.
    if (SUCCEEDED(hr) && state.IsOpen()) hr = SaveState(plugin.Get(), &state, error);
    if (FAILED(hr)) return hr;

    WinFile test_input;
    if (test_signal) {
        hr = WriteTestSignal(&test_input, &input, error);
        if (FAILED(hr)) return hr;
        std::fprintf(stderr, "input: built-in test signal (2 s, 440 Hz left, 660 Hz right)\n");
    }
    hr = ProcessThroughGraph(plugin.Get(), input, output, state.IsOpen() ? &state : nullptr, error);
    if (FAILED(hr)) return hr;

    std::fprintf(stderr, "wrote %s\n", Utf8(FullPath(output)).c_str());
    if (!command.save_path.empty()) {
        std::fprintf(stderr, "saved the state to %s\n", Utf8(FullPath(command.save_path)).c_str());
    }
    return S_OK;
}

}  // namespace

int RunProcessCommand(const CommandLine& command) {
    std::string error;
    if (FAILED(Process(command, &error))) {
        PrintError(error);
        return 1;
    }
    return 0;
}
