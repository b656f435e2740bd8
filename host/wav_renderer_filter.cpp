#include "wav_renderer_filter.h"

#include "wav_media_type.h"

WavRendererPin::WavRendererPin(WavRendererFilter* filter, CCritSec* lock, HRESULT* hr)
    : CBaseInputPin(L"WAV renderer input", filter, lock, hr, L"Input"), filter_(filter) {}

HRESULT WavRendererPin::CheckMediaType(const CMediaType* type) {
    WavFormat format;
    return FormatFromMediaType(*type, &format) ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

STDMETHODIMP WavRendererPin::Receive(IMediaSample* sample) {
    CAutoLock lock(&filter_->stream_lock_);
    // The base checks the state: VFW_E_WRONG_STATE when stopped, S_FALSE while flushing.
    const HRESULT hr = CBaseInputPin::Receive(sample);
    if (hr != S_OK) return hr;
    return filter_->WriteSample(sample);
}

// Nothing is committed while the pin is stopped or flushing, so only an end that arrives during
// normal streaming completes the file.
STDMETHODIMP WavRendererPin::EndOfStream() {
    CAutoLock lock(&filter_->stream_lock_);
    if (IsStopped()) return VFW_E_WRONG_STATE;
    if (IsFlushing()) return S_FALSE;
    filter_->FinishStream();
    return S_OK;
}

WavRendererFilter::WavRendererFilter()
    : CBaseFilter(L"Corvane WAV renderer", nullptr, &filter_lock_, CLSID_CorvaneWavRenderer),
      pin_(this, &filter_lock_, &construct_result_) {}

STDMETHODIMP WavRendererFilter::NonDelegatingQueryInterface(REFIID riid, void** object) {
    if (riid == IID_IMediaSeeking) {
        return GetInterface(static_cast<IMediaSeeking*>(this), object);
    }
    if (riid == IID_IAMFilterMiscFlags) {
        return GetInterface(static_cast<IAMFilterMiscFlags*>(this), object);
    }
    return CBaseFilter::NonDelegatingQueryInterface(riid, object);
}

STDMETHODIMP WavRendererFilter::Pause() {
    CAutoLock lock(&filter_lock_);
    if (m_State == State_Stopped && pin_.IsConnected()) {
        CAutoLock stream(&stream_lock_);
        if (!FormatFromMediaType(pin_.CurrentMediaType(), &format_)) return VFW_E_TYPE_NOT_ACCEPTED;
        output_result_ = writer_.Begin(output_path_, format_);
        if (FAILED(output_result_)) return output_result_;
        frames_written_ = 0;
        complete_ = false;
        end_of_stream_ = false;
        complete_pending_ = false;
        complete_sent_ = false;
    }
    return CBaseFilter::Pause();
}

STDMETHODIMP WavRendererFilter::Run(REFERENCE_TIME start) {
    CAutoLock lock(&filter_lock_);
    const HRESULT hr = CBaseFilter::Run(start);
    // Delivers a completion that FinishStream held back because the stream ended before the filter
    // was running.
    if (SUCCEEDED(hr) && complete_pending_) SignalCompleteWhileRunning();
    return hr;
}

STDMETHODIMP WavRendererFilter::Stop() {
    HRESULT hr;
    {
        CAutoLock lock(&filter_lock_);
        hr = CBaseFilter::Stop();
        complete_pending_ = false;
    }
    // Taken after the filter lock is released: the stream thread takes them the other way round.
    CAutoLock stream(&stream_lock_);
    if (!complete_) writer_.Discard();
    return hr;
}

HRESULT WavRendererFilter::KeepOutput(PendingFile* companion) {
    CAutoLock stream(&stream_lock_);
    if (!complete_) return E_UNEXPECTED;
    return KeepTogether({&writer_.pending(), companion});
}

HRESULT WavRendererFilter::WriteSample(IMediaSample* sample) {
    // Once the end has been handled the file is closed to more data, even if the commit failed.
    if (end_of_stream_) return VFW_E_SAMPLE_REJECTED_EOS;
    BYTE* data = nullptr;
    HRESULT hr = sample->GetPointer(&data);
    const long length = sample->GetActualDataLength();
    if (SUCCEEDED(hr) && length > 0) hr = writer_.Append(data, static_cast<size_t>(length));
    if (FAILED(hr)) {
        FailOutput(hr);
        return hr;
    }
    // Set from the writer's byte total, not added up per sample, and rounded down to whole frames:
    // 1766 bytes at a block align of 4 count as 441.
    frames_written_ = writer_.DataBytes() / format_.block_align;
    return S_OK;
}

void WavRendererFilter::FinishStream() {
    if (end_of_stream_) return;
    end_of_stream_ = true;
    const HRESULT hr = writer_.Finish();
    if (FAILED(hr)) {
        FailOutput(hr);
        return;
    }
    complete_ = true;
    CAutoLock lock(&filter_lock_);
    if (m_State == State_Running) {
        SignalCompleteWhileRunning();
    } else {
        complete_pending_ = true;
    }
}

// The graph under Wine does not end WaitForCompletion on EC_ERRORABORT, so the host also polls
// OutputResult.
void WavRendererFilter::FailOutput(HRESULT hr) {
    output_result_ = hr;
    NotifyEvent(EC_ERRORABORT, hr, 0);
}

// Both callers hold the filter lock. complete_sent_ stays set until the next start from Stopped,
// so pausing and running again sends no second event.
void WavRendererFilter::SignalCompleteWhileRunning() {
    complete_pending_ = false;
    if (complete_sent_) return;
    complete_sent_ = true;
    NotifyEvent(EC_COMPLETE, S_OK, reinterpret_cast<LONG_PTR>(static_cast<IBaseFilter*>(this)));
}

REFERENCE_TIME WavRendererFilter::RenderedTime() const {
    // The format is empty until the first run starts, and FramesToTime divides by the rate.
    if (format_.sample_rate == 0) return 0;
    return FramesToTime(frames_written_, format_.sample_rate);
}
