#include "graph_runner.h"

#include <dshow.h>
#include <wrl/client.h>

#include <cstdio>

#include "console_text.h"
#include "file_paths.h"
#include "wav_renderer_filter.h"
#include "wav_source_filter.h"

using Microsoft::WRL::ComPtr;

namespace {

// WaitForCompletion returns after this long at the latest, so progress and failures are looked at
// about five times a second.
constexpr long kWaitSliceMs = 200;
// The graph is given up only when no frame has been written for this long.
constexpr DWORD kStallTimeoutMs = 30000;

// Gives the first pin of the wanted direction, with a reference held by found; further pins of
// that direction go unnoticed. VFW_E_NOT_FOUND means that the enumeration ended without one.
HRESULT FindPin(IBaseFilter* filter, PIN_DIRECTION direction, ComPtr<IPin>* found) {
    ComPtr<IEnumPins> pins;
    HRESULT hr = filter->EnumPins(&pins);
    if (FAILED(hr)) return hr;
    ComPtr<IPin> pin;
    while (pins->Next(1, pin.ReleaseAndGetAddressOf(), nullptr) == S_OK) {
        PIN_DIRECTION pin_direction;
        if (SUCCEEDED(pin->QueryDirection(&pin_direction)) && pin_direction == direction) {
            *found = pin;
            return S_OK;
        }
    }
    return VFW_E_NOT_FOUND;
}

// Gives, for example, "16-bit PCM, 2 channel(s), 44100 Hz". The text is for error messages.
std::string DescribeFormat(const WavFormat& format) {
    char text[96];
    std::snprintf(text, sizeof(text), "%u-bit %s, %u channel(s), %lu Hz", format.bits_per_sample,
                  format.kind == SampleKind::kFloat ? "float" : "PCM", format.channels,
                  static_cast<unsigned long>(format.sample_rate));
    return text;
}

class ProgressLine {
  public:
    explicit ProgressLine(uint64_t total) : total_(total) {}
    void Show(uint64_t done) {
        // An empty input counts as done, which also avoids dividing by zero. The division rounds
        // down: 2 of 3 frames show as 66%, and 100% appears when the last frame is written.
        const int percent = total_ == 0 ? 100 : static_cast<int>(done * 100 / total_);
        // The line is rewritten when the whole percentage changes, not at each poll. The initial
        // -1 lets 0% be shown.
        if (percent == shown_) return;
        shown_ = percent;
        std::fprintf(stderr, "\rprocessing: %3d%%", percent);
    }
    // Ends the rewritten line so that a following message starts on its own; without a shown
    // percentage there is nothing to end.
    void End() {
        if (shown_ >= 0) std::fputc('\n', stderr);
    }

  private:
    uint64_t total_;
    int shown_ = -1;
};

class ProcessingGraph {
  public:
    HRESULT Build(IBaseFilter* plugin, const std::wstring& input, const std::wstring& output,
                  std::string* error);
    HRESULT Run(PendingFile* companion, std::string* error);
    ~ProcessingGraph();

  private:
    HRESULT AddFilters(IBaseFilter* plugin, std::string* error);
    HRESULT Connect(IBaseFilter* plugin, std::string* error);
    HRESULT WaitForEnd(std::string* error);
    void StopEveryFilter();
    std::string OutputError() const;

    ComPtr<IGraphBuilder> graph_;
    ComPtr<IMediaControl> control_;
    WavSourceFilter* source_ = nullptr;
    WavRendererFilter* renderer_ = nullptr;
    ComPtr<IBaseFilter> source_ref_;
    ComPtr<IBaseFilter> renderer_ref_;
    std::wstring output_path_;
    // The output as the user gave it, for messages.
    std::wstring output_name_;
};

HRESULT ProcessingGraph::Build(IBaseFilter* plugin, const std::wstring& input,
                               const std::wstring& output, std::string* error) {
    source_ = new (std::nothrow) WavSourceFilter();
    renderer_ = new (std::nothrow) WavRendererFilter();
    source_ref_ = source_;
    renderer_ref_ = renderer_;
    if (source_ == nullptr || renderer_ == nullptr) {
        *error = "out of memory";
        return E_OUTOFMEMORY;
    }
    std::string problem;
    HRESULT hr = source_->Open(input, &problem);
    if (FAILED(hr)) {
        *error = Quoted(input) + ": " + problem;
        return hr;
    }
    output_name_ = output;
    output_path_ = FullPath(output);
    if (output_path_.empty()) {
        *error = "bad output path " + Quoted(output);
        return E_INVALIDARG;
    }
    // The output has the input's format and length: refuse it now rather than after the run.
    if (BuildWavHeader(source_->Format(), source_->TotalFrames() * source_->Format().block_align)
            .empty()) {
        *error = DescribeFileError(HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE), output_name_);
        return HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE);
    }
    renderer_->SetOutputPath(output_path_);
    hr = AddFilters(plugin, error);
    if (SUCCEEDED(hr)) hr = Connect(plugin, error);
    return hr;
}

// Each step runs if the ones before it succeeded, so hr keeps the first failure and one message
// serves them all.
HRESULT ProcessingGraph::AddFilters(IBaseFilter* plugin, std::string* error) {
    HRESULT hr =
        CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&graph_));
    if (SUCCEEDED(hr)) hr = graph_->AddFilter(source_ref_.Get(), L"WAV source");
    if (SUCCEEDED(hr)) hr = graph_->AddFilter(plugin, L"Effect");
    if (SUCCEEDED(hr)) hr = graph_->AddFilter(renderer_ref_.Get(), L"WAV renderer");
    ComPtr<IMediaFilter> timing;
    if (SUCCEEDED(hr)) hr = graph_.As(&timing);
    // With no clock set, a graph picks a default one when it runs and renderers wait for each
    // sample's time. An explicit null prevents that.
    if (SUCCEEDED(hr)) hr = timing->SetSyncSource(nullptr);
    if (SUCCEEDED(hr)) hr = graph_.As(&control_);
    if (FAILED(hr)) *error = "cannot build the filter graph (" + HresultText(hr) + ")";
    return hr;
}

// Looks up the four pins before connecting anything, so a plug-in without the needed pins is
// reported apart from one that refuses the format.
HRESULT ProcessingGraph::Connect(IBaseFilter* plugin, std::string* error) {
    ComPtr<IPin> source_out, plugin_in, plugin_out, renderer_in;
    HRESULT hr = FindPin(source_ref_.Get(), PINDIR_OUTPUT, &source_out);
    if (SUCCEEDED(hr)) hr = FindPin(plugin, PINDIR_INPUT, &plugin_in);
    if (SUCCEEDED(hr)) hr = FindPin(plugin, PINDIR_OUTPUT, &plugin_out);
    if (SUCCEEDED(hr)) hr = FindPin(renderer_ref_.Get(), PINDIR_INPUT, &renderer_in);
    if (FAILED(hr)) {
        *error = "the plug-in does not have one input and one output pin";
        return hr;
    }
    // ConnectDirect puts no converter between the pins, unlike an intelligent connect. A format
    // that the plug-in does not take therefore shows up as a failure here.
    hr = graph_->ConnectDirect(source_out.Get(), plugin_in.Get(), nullptr);
    if (FAILED(hr)) {
        *error = "the plug-in refuses the input format (" + DescribeFormat(source_->Format()) +
                 "; " + HresultText(hr) + ")";
        return hr;
    }
    // The output side comes second because a transform filter commonly settles its output format
    // from its connected input.
    hr = graph_->ConnectDirect(plugin_out.Get(), renderer_in.Get(), nullptr);
    if (FAILED(hr)) {
        *error = "cannot connect the plug-in's output to the WAV writer (" + HresultText(hr) + ")";
    }
    return hr;
}

HRESULT ProcessingGraph::Run(PendingFile* companion, std::string* error) {
    HRESULT hr = control_->Run();
    if (FAILED(hr)) {
        StopEveryFilter();
        *error = FAILED(renderer_->OutputResult())
                     ? OutputError()
                     : "the graph does not run (" + HresultText(hr) + ")";
        return hr;
    }
    hr = WaitForEnd(error);
    control_->Stop();
    if (FAILED(hr)) return hr;
    if (!renderer_->OutputComplete()) {
        *error = "the output file was not completed";
        return E_FAIL;
    }
    hr = renderer_->KeepOutput(companion);
    if (FAILED(hr)) *error = "cannot write the output file: " + DescribeFileError(hr, output_name_);
    return hr;
}

HRESULT ProcessingGraph::WaitForEnd(std::string* error) {
    ComPtr<IMediaEvent> events;
    // control.h declares no __uuidof for IMediaEvent, so ComPtr::As cannot be used.
    HRESULT hr =
        graph_->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(events.GetAddressOf()));
    if (FAILED(hr)) {
        *error = "the graph has no event interface (" + HresultText(hr) + ")";
        return hr;
    }
    ProgressLine progress(source_->TotalFrames());
    uint64_t last_written = 0;
    DWORD last_change = GetTickCount();
    long code = 0;
    for (;;) {
        // E_ABORT means that the slice ran out with the graph still running; any other result
        // leaves the loop.
        hr = events->WaitForCompletion(kWaitSliceMs, &code);
        // Read before the result is tested, so the last count is shown on completion too.
        const uint64_t written = renderer_->FramesWritten();
        progress.Show(written);
        if (hr != E_ABORT) break;
        // Tested before the source: when both have failed, the message about the output file wins.
        if (FAILED(renderer_->OutputResult())) {
            progress.End();
            *error = OutputError();
            return renderer_->OutputResult();
        }
        if (source_->StreamFailed()) {
            progress.End();
            *error = "reading or processing the input failed";
            return E_FAIL;
        }
        // Any new frame restarts the timeout, so a long file may take as long as it needs while it
        // advances. The unsigned subtraction stays right when the tick count wraps: from
        // 0xFFFFFFF0 to 0x10 is 32 ms.
        if (written != last_written) {
            last_written = written;
            last_change = GetTickCount();
        } else if (GetTickCount() - last_change > kStallTimeoutMs) {
            progress.End();
            *error = "timed out: the graph made no progress for 30 s";
            return E_ABORT;
        }
    }
    progress.End();
    // The wait also succeeds when the graph ended through an abort event, so the event code has to
    // be checked before calling the run complete.
    if (SUCCEEDED(hr) && code != EC_COMPLETE) hr = E_FAIL;
    if (FAILED(hr)) *error = "the run did not complete (" + HresultText(hr) + ")";
    return hr;
}

std::string ProcessingGraph::OutputError() const {
    return "cannot write the output file: " +
           DescribeFileError(renderer_->OutputResult(), output_name_);
}

// When one filter fails to pause, Wine's graph stays Stopped with the others paused, its Stop
// does nothing, and releasing the graph then loops for ever on pins that refuse to disconnect.
void ProcessingGraph::StopEveryFilter() {
    ComPtr<IEnumFilters> filters;
    if (FAILED(graph_->EnumFilters(&filters))) return;
    ComPtr<IBaseFilter> filter;
    while (filters->Next(1, filter.ReleaseAndGetAddressOf(), nullptr) == S_OK) filter->Stop();
}

// Runs before the members are released, so the filters are told to stop while the graph still
// holds them. After an early Build failure control_ is null.
ProcessingGraph::~ProcessingGraph() {
    if (control_) control_->Stop();
}

}  // namespace

HRESULT ProcessThroughGraph(IBaseFilter* plugin, const std::wstring& input,
                            const std::wstring& output, PendingFile* companion,
                            std::string* error) {
    ProcessingGraph graph;
    HRESULT hr = graph.Build(plugin, input, output, error);
    if (SUCCEEDED(hr)) hr = graph.Run(companion, error);
    return hr;
}
