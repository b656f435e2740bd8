// A renderer that writes its input stream to a WAV file in the stream's own format. A complete
// run (EndOfStream) leaves the file finished but pending until the host keeps it, with any file
// that goes with it; a stopped or failed run leaves the target as it was. Sends one EC_COMPLETE per
// run, held until Run if the stream ends while paused.
#pragma once

#include <dshow.h>

#include <atomic>
#include <string>

#include "platform/dshow_base.h"
#include "renderer_seeking.h"
#include "wav_file_writer.h"
#include "wav_format.h"

// {993736D1-0D75-40B7-9D50-C5E277819D3B}
inline constexpr CLSID CLSID_CorvaneWavRenderer = {
    0x993736d1, 0x0d75, 0x40b7, {0x9d, 0x50, 0xc5, 0xe2, 0x77, 0x81, 0x9d, 0x3b}};

class WavRendererFilter;

class WavRendererPin : public CBaseInputPin {
  public:
    WavRendererPin(WavRendererFilter* filter, CCritSec* lock, HRESULT* hr);

    HRESULT CheckMediaType(const CMediaType* type) override;
    STDMETHODIMP Receive(IMediaSample* sample) override;
    STDMETHODIMP EndOfStream() override;

  private:
    WavRendererFilter* filter_;
};

class WavRendererFilter : public CBaseFilter, public RendererSeeking, public IAMFilterMiscFlags {
  public:
    WavRendererFilter();

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** object) override;

    // Where the next run writes; set while stopped.
    void SetOutputPath(const std::wstring& path) { output_path_ = path; }
    uint64_t FramesWritten() const { return frames_written_; }
    // True once the current run's file is complete (it is still pending).
    bool OutputComplete() const { return complete_; }
    // Moves the complete output onto its target together with `companion` (may be null).
    HRESULT KeepOutput(PendingFile* companion = nullptr);
    // Why this run's output file could not be created or written; S_OK while all is well.
    HRESULT OutputResult() const { return output_result_; }

    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? &pin_ : nullptr; }
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME start) override;
    STDMETHODIMP Stop() override;

    ULONG STDMETHODCALLTYPE GetMiscFlags() override { return AM_FILTER_MISC_FLAGS_IS_RENDERER; }

  private:
    friend class WavRendererPin;

    // Called by the pin with the stream lock held.
    HRESULT WriteSample(IMediaSample* sample);
    void FinishStream();
    void FailOutput(HRESULT hr);
    void SignalCompleteWhileRunning();

    REFERENCE_TIME RenderedTime() const override;

    CCritSec filter_lock_;
    // Serialises the streaming calls against Stop, which closes the file.
    CCritSec stream_lock_;
    HRESULT construct_result_ = S_OK;
    WavRendererPin pin_;
    std::wstring output_path_;
    WavFileWriter writer_;
    WavFormat format_;
    std::atomic<uint64_t> frames_written_{0};
    std::atomic<bool> complete_{false};
    std::atomic<HRESULT> output_result_{S_OK};
    bool end_of_stream_ = false;
    bool complete_pending_ = false;
    bool complete_sent_ = false;
};
