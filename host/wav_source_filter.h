// A push source that streams a WAV file's samples in its own format: one output pin, a
// streaming thread that runs from Stopped->Paused until Stop, NewSegment first, timestamped
// buffers of whole frames (the first one a discontinuity) and EndOfStream after the last one.
#pragma once

#include <dshow.h>

#include <atomic>
#include <string>

#include "platform/dshow_base.h"
#include "wav_format.h"
#include "win_file.h"

// {BDADECAA-CA5D-4D1F-9D77-55636CD9F450}
inline constexpr CLSID CLSID_CorvaneWavSource = {
    0xbdadecaa, 0xca5d, 0x4d1f, {0x9d, 0x77, 0x55, 0x63, 0x6c, 0xd9, 0xf4, 0x50}};

// Large buffers: under Wine each buffer costs a few server round trips whatever its size, so
// the per-buffer cost, not the processing, would set the speed of a run with small ones.
inline constexpr uint32_t kSourceFramesPerBuffer = 65536;

class WavSourceFilter;

class WavSourcePin : public CBaseOutputPin {
  public:
    WavSourcePin(WavSourceFilter* filter, CCritSec* lock, HRESULT* hr);

    HRESULT CheckMediaType(const CMediaType* type) override;
    HRESULT GetMediaType(int position, CMediaType* type) override;
    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override;

  private:
    WavSourceFilter* filter_;
};

class WavSourceFilter : public CBaseFilter {
  public:
    WavSourceFilter();
    ~WavSourceFilter() override;

    // Opens and parses the file; on failure `error` says what is wrong with it. A data chunk cut
    // short is streamed to its last whole frame, with a warning on stderr.
    HRESULT Open(const std::wstring& path, std::string* error);
    const WavFormat& Format() const { return layout_.format; }
    uint64_t TotalFrames() const { return layout_.data_bytes / layout_.format.block_align; }
    // True when the last run's streaming stopped on a read or delivery failure.
    bool StreamFailed() const { return stream_failed_; }

    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? &pin_ : nullptr; }
    STDMETHODIMP Pause() override;
    STDMETHODIMP Stop() override;

  private:
    static DWORD WINAPI StreamThreadEntry(void* self);
    void StreamSamples();
    // Fills and delivers the buffer for the frames from `first`; returns the frames sent or 0.
    uint32_t DeliverBuffer(uint64_t first);
    void JoinStreamThread();

    CCritSec filter_lock_;
    HRESULT construct_result_ = S_OK;
    WavSourcePin pin_;
    WinFile file_;
    WavLayout layout_;
    HANDLE thread_ = nullptr;
    std::atomic<bool> stop_requested_{false};
    std::atomic<bool> stream_failed_{false};
};
