#include "wav_source_filter.h"

#include <algorithm>

#include "console_text.h"
#include "wav_media_type.h"

WavSourcePin::WavSourcePin(WavSourceFilter* filter, CCritSec* lock, HRESULT* hr)
    : CBaseOutputPin(L"WAV source output", filter, lock, hr, L"Output"), filter_(filter) {}

// Accepts just the one type the pin offers, so the file is sent without any conversion.
HRESULT WavSourcePin::CheckMediaType(const CMediaType* type) {
    CMediaType offered;
    const HRESULT hr = GetMediaType(0, &offered);
    if (FAILED(hr)) return hr;
    return *type == offered ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

HRESULT WavSourcePin::GetMediaType(int position, CMediaType* type) {
    if (position < 0) return E_INVALIDARG;
    if (position > 0) return VFW_S_NO_MORE_ITEMS;
    // A zero block align means no file has been parsed, since Open clears the layout before it
    // starts and again on a parse failure.
    if (filter_->Format().block_align == 0) return VFW_E_NOT_CONNECTED;
    return MediaTypeFromFormat(filter_->Format(), type);
}

HRESULT WavSourcePin::DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) {
    const long frame_bytes = filter_->Format().block_align;
    request->cBuffers = std::max<long>(request->cBuffers, 2);
    // The downstream request is raised where needed, never lowered: 4-byte frames ask for at least
    // 4 * 65536 = 262144 bytes.
    request->cbBuffer = std::max<long>(request->cbBuffer, frame_bytes * kSourceFramesPerBuffer);
    request->cbAlign = std::max<long>(request->cbAlign, 1);
    ALLOCATOR_PROPERTIES actual = {};
    const HRESULT hr = allocator->SetProperties(request, &actual);
    if (FAILED(hr)) return hr;
    // The allocator may grant less than requested. One whole frame is the least that works,
    // because DeliverBuffer sends whole frames and treats zero as failure.
    return actual.cbBuffer - actual.cbPrefix >= frame_bytes ? S_OK : E_FAIL;
}

WavSourceFilter::WavSourceFilter()
    : CBaseFilter(L"Corvane WAV source", nullptr, &filter_lock_, CLSID_CorvaneWavSource),
      pin_(this, &filter_lock_, &construct_result_) {}

// The thread uses the file and layout, so it has to end before those members are destroyed.
WavSourceFilter::~WavSourceFilter() {
    stop_requested_ = true;
    JoinStreamThread();
}

HRESULT WavSourceFilter::Open(const std::wstring& path, std::string* error) {
    CAutoLock lock(&filter_lock_);
    if (m_State != State_Stopped || pin_.IsConnected()) return VFW_E_NOT_STOPPED;
    layout_ = WavLayout{};
    HRESULT hr = file_.OpenForReading(path);
    if (FAILED(hr)) {
        *error = hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) ||
                         hr == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)
                     ? "no such file"
                     : "cannot open the file (" + HresultText(hr) + ")";
        return hr;
    }
    const WavError parse = ParseWavFile(file_, &layout_);
    if (parse != WavError::kNone) {
        *error = DescribeWavError(parse, layout_);
        layout_ = WavLayout{};
        file_.Close();
        return VFW_E_INVALID_FILE_FORMAT;
    }
    const std::string shortfall = DescribeDataShortfall(layout_);
    if (!shortfall.empty()) PrintWarning(Quoted(path) + ": " + shortfall);
    return S_OK;
}

STDMETHODIMP WavSourceFilter::Pause() {
    CAutoLock lock(&filter_lock_);
    // Read before the base call changes m_State. Only a start from Stopped creates a thread;
    // pausing from Running leaves the existing one at work.
    const bool starting = m_State == State_Stopped;
    const HRESULT hr = CBaseFilter::Pause();
    if (FAILED(hr) || !starting || !pin_.IsConnected()) return hr;
    stop_requested_ = false;
    stream_failed_ = false;
    thread_ = CreateThread(nullptr, 0, StreamThreadEntry, this, 0, nullptr);
    return thread_ != nullptr ? hr : HRESULT_FROM_WIN32(GetLastError());
}

STDMETHODIMP WavSourceFilter::Stop() {
    // Raised before the base Stop, so when the thread's buffer request or delivery then fails,
    // StreamSamples takes it as a stop and reports no error.
    stop_requested_ = true;
    HRESULT hr;
    {
        // Decommits the allocator, which also releases a thread blocked in GetBuffer.
        CAutoLock lock(&filter_lock_);
        hr = CBaseFilter::Stop();
    }
    // Waits outside the filter lock, so the lock is not held while the thread finishes its last
    // buffer.
    JoinStreamThread();
    return hr;
}

DWORD WINAPI WavSourceFilter::StreamThreadEntry(void* self) {
    static_cast<WavSourceFilter*>(self)->StreamSamples();
    return 0;
}

void WavSourceFilter::StreamSamples() {
    const uint64_t total = TotalFrames();
    pin_.DeliverNewSegment(0, FramesToTime(total, layout_.format.sample_rate), 1.0);
    uint64_t sent = 0;
    // With 150000 frames and full-size buffers the steps are 65536, 65536 and 18928. A file with
    // no frames skips the loop and goes straight to the end of stream.
    while (sent < total && !stop_requested_) {
        const uint32_t frames = DeliverBuffer(sent);
        if (frames == 0) break;
        sent += frames;
    }
    if (sent == total) {
        // Sent only when every frame was delivered; a stop or a failure partway must not look like
        // a complete stream to the renderer.
        pin_.DeliverEndOfStream();
    } else if (!stop_requested_) {
        stream_failed_ = true;
        NotifyEvent(EC_ERRORABORT, E_FAIL, 0);
    }
}

uint32_t WavSourceFilter::DeliverBuffer(uint64_t first) {
    IMediaSample* sample = nullptr;
    if (FAILED(pin_.GetDeliveryBuffer(&sample, nullptr, nullptr, 0))) return 0;
    BYTE* data = nullptr;
    const uint32_t block_align = layout_.format.block_align;
    const uint64_t capacity =
        static_cast<uint64_t>(std::max<long>(sample->GetSize(), 0)) / block_align;
    // Limited by both the buffer's room and the frames left, so the last buffer is usually
    // shorter.
    const auto frames = static_cast<uint32_t>(std::min(capacity, TotalFrames() - first));
    const size_t bytes = size_t{frames} * block_align;
    HRESULT hr = sample->GetPointer(&data);
    // A short read counts as failure, so a partly filled buffer is never delivered.
    if (SUCCEEDED(hr) && (frames == 0 || file_.ReadAt(layout_.data_offset + first * block_align,
                                                      data, bytes) != bytes)) {
        hr = E_FAIL;
    }
    if (SUCCEEDED(hr)) {
        // Both times are computed from absolute frame positions, so rounding does not build up and
        // each stop equals the next start.
        REFERENCE_TIME start = FramesToTime(first, layout_.format.sample_rate);
        REFERENCE_TIME stop = FramesToTime(first + frames, layout_.format.sample_rate);
        sample->SetActualDataLength(static_cast<long>(bytes));
        sample->SetTime(&start, &stop);
        sample->SetDiscontinuity(first == 0);
        sample->SetSyncPoint(TRUE);
        hr = pin_.Deliver(sample);
    }
    sample->Release();
    // Any result but S_OK ends the stream, including the success code S_FALSE, by which downstream
    // declines more data.
    return hr == S_OK ? frames : 0;
}

void WavSourceFilter::JoinStreamThread() {
    // A null handle means no thread is left to wait for, so a second Stop, or the destructor after
    // Stop, does nothing here.
    if (thread_ == nullptr) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
}
