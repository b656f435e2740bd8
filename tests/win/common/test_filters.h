// Filters for exercising the platform library in a real graph: an in-place transform that
// inverts every byte, a source the test pushes buffers through by hand, and a capturing sink.
#pragma once

#include <dshow_base.h>
#include <evcode.h>
#include <initguid.h>
#include <mmreg.h>
#include <uuids.h>

#include <cstring>
#include <new>
#include <vector>

// {5C0E3A61-6B1F-4C4B-9E7A-1F2D3C4B5A61}
DEFINE_GUID(CLSID_TestInvertFilter, 0x5c0e3a61, 0x6b1f, 0x4c4b, 0x9e, 0x7a, 0x1f, 0x2d, 0x3c, 0x4b,
            0x5a, 0x61);

// Registration data nests by pointer: the filter record points to the pin array, whose entries
// point to this type pair. Namespace-scope objects keep those addresses valid for as long as
// GetSetupData may hand them out.
inline const AMOVIESETUP_MEDIATYPE kTestAudioType = {&MEDIATYPE_Audio, &MEDIASUBTYPE_PCM};
inline const AMOVIESETUP_PIN kTestInvertPins[] = {
    {const_cast<LPWSTR>(L"Input"), FALSE, FALSE, FALSE, FALSE, &CLSID_NULL, L"Output", 1,
     &kTestAudioType},
    {const_cast<LPWSTR>(L"Output"), FALSE, TRUE, FALSE, FALSE, &CLSID_NULL, L"Input", 1,
     &kTestAudioType},
};
// The pin count of 2 must match the length of kTestInvertPins, because the array is passed as a
// bare pointer.
inline const AMOVIESETUP_FILTER kTestInvertSetup = {&CLSID_TestInvertFilter, L"Test Invert Filter",
                                                    0x00200000, 2, kTestInvertPins};

// Block align is computed first because the byte rate uses it: 16-bit stereo at 44100 Hz gives 2 *
// 16 / 8 = 4 bytes per frame and 176400 bytes per second. SetFormat copies the structure, so the
// local may go out of scope.
inline CMediaType MakeAudioType(WORD tag, WORD bits, WORD channels, DWORD rate) {
    WAVEFORMATEX format = {};
    format.wFormatTag = tag;
    format.nChannels = channels;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = bits;
    format.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    format.nAvgBytesPerSec = rate * format.nBlockAlign;
    CMediaType type(&MEDIATYPE_Audio);
    // Any tag other than IEEE float gets the PCM subtype.
    type.SetSubtype(tag == WAVE_FORMAT_IEEE_FLOAT ? &MEDIASUBTYPE_IEEE_FLOAT : &MEDIASUBTYPE_PCM);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    type.SetSampleSize(format.nBlockAlign);
    type.SetFormat(reinterpret_cast<const BYTE*>(&format), sizeof(format));
    return type;
}

inline CMediaType MakePcmType(WORD channels = 2, DWORD rate = 44100) {
    return MakeAudioType(WAVE_FORMAT_PCM, 16, channels, rate);
}

inline CMediaType MakeFloatType(WORD channels = 2, DWORD rate = 44100) {
    return MakeAudioType(WAVE_FORMAT_IEEE_FLOAT, 32, channels, rate);
}

class TestInvertFilter : public CTransInPlaceFilter {
  public:
    TestInvertFilter(LPUNKNOWN outer, HRESULT* phr)
        : CTransInPlaceFilter(L"TestInvertFilter", outer, CLSID_TestInvertFilter, phr) {}

    // The non-throwing new turns a failed allocation into a null return with E_OUTOFMEMORY, since
    // an exception must not cross the COM class factory. The code is stored only if the caller
    // passed a place for it.
    static CUnknown* CALLBACK CreateInstance(LPUNKNOWN outer, HRESULT* phr) {
        auto* filter = new (std::nothrow) TestInvertFilter(outer, phr);
        if (!filter && phr) *phr = E_OUTOFMEMORY;
        return filter;
    }

    HRESULT CheckInputType(const CMediaType* type) override {
        return IsEqualGUID(*type->Type(), MEDIATYPE_Audio) ? S_OK : E_INVALIDARG;
    }
    HRESULT StartStreaming() override {
        ++starts;
        return S_OK;
    }
    HRESULT StopStreaming() override {
        ++stops;
        return S_OK;
    }
    // Inverts just the valid bytes, not the whole buffer: 0x12 becomes 0xED, and a second pass
    // would restore it. If the sample gives no pointer, it goes on unchanged, since S_OK tells the
    // base class to deliver it.
    HRESULT Transform(IMediaSample* sample) override {
        BYTE* data = nullptr;
        if (FAILED(sample->GetPointer(&data))) return S_OK;
        const long length = sample->GetActualDataLength();
        for (long i = 0; i < length; ++i) data[i] = static_cast<BYTE>(~data[i]);
        return S_OK;
    }
    const AMOVIESETUP_FILTER* GetSetupData() override { return &kTestInvertSetup; }

    int starts = 0;
    int stops = 0;
};

// Answers the seeking calls a host makes for duration; the rest are not supported.
class TestSeeking : public IMediaSeeking {
  public:
    // The owner is kept without a reference: this object is a member of the pin it points to, so a
    // counted reference would keep the pin alive for good. All three IUnknown methods forward
    // there, making both one COM object.
    explicit TestSeeking(IUnknown* owner) : m_owner(owner) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        return m_owner->QueryInterface(riid, ppv);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_owner->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_owner->Release(); }
    STDMETHODIMP GetDuration(LONGLONG* duration) override {
        *duration = kDuration;
        return S_OK;
    }
    // S_FALSE is a success code, so a caller must compare with S_OK rather than use SUCCEEDED.
    STDMETHODIMP IsFormatSupported(const GUID* format) override {
        return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : S_FALSE;
    }
    STDMETHODIMP GetCapabilities(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP CheckCapabilities(DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryPreferredFormat(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTimeFormat(GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsUsingTimeFormat(const GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP SetTimeFormat(const GUID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetStopPosition(LONGLONG*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurrentPosition(LONGLONG*) override { return E_NOTIMPL; }
    STDMETHODIMP ConvertTimeFormat(LONGLONG*, const GUID*, LONGLONG, const GUID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP SetPositions(LONGLONG*, DWORD, LONGLONG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetPositions(LONGLONG*, LONGLONG*) override { return E_NOTIMPL; }
    STDMETHODIMP GetAvailable(LONGLONG*, LONGLONG*) override { return E_NOTIMPL; }
    STDMETHODIMP SetRate(double) override { return E_NOTIMPL; }
    STDMETHODIMP GetRate(double*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPreroll(LONGLONG*) override { return E_NOTIMPL; }

    // In media time, whose unit is 100 ns, this is 1.2345678 seconds.
    static constexpr LONGLONG kDuration = 12345678;

  private:
    IUnknown* const m_owner;
};

// An output pin driven by direct calls instead of a streaming thread. It offers one media type,
// and Push delivers data once the pin is connected and its allocator is committed.
class TestSourcePin : public CBaseOutputPin {
  public:
    TestSourcePin(CBaseFilter* filter, CCritSec* lock, HRESULT* phr)
        : CBaseOutputPin(L"TestSourcePin", filter, lock, phr, L"Out"),
          m_seeking(static_cast<IPin*>(this)) {}

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override {
        // GetInterface adds its reference through m_seeking, which passes it to the pin, so the
        // pin stays alive while a caller holds the seeking interface.
        if (riid == IID_IMediaSeeking) return GetInterface(&m_seeking, ppv);
        return CBaseOutputPin::NonDelegatingQueryInterface(riid, ppv);
    }
    HRESULT CheckMediaType(const CMediaType* type) override {
        // With the switch off, a type must equal `offered` as a whole, format block included, so
        // another sample rate is refused.
        if (acceptAnyAudio && IsEqualGUID(*type->Type(), MEDIATYPE_Audio)) return S_OK;
        return *type == offered ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    }
    HRESULT GetMediaType(int position, CMediaType* type) override {
        if (position < 0) return E_INVALIDARG;
        if (position > 0) return VFW_S_NO_MORE_ITEMS;
        return type->Set(offered);
    }
    // Raises the downstream request to at least two buffers of 4096 bytes and keeps larger values:
    // one buffer of 8192 bytes becomes two of 8192.
    HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* wanted) override {
        ALLOCATOR_PROPERTIES props = *wanted;
        if (props.cBuffers < 2) props.cBuffers = 2;
        if (props.cbBuffer < 4096) props.cbBuffer = 4096;
        ALLOCATOR_PROPERTIES actual = {};
        return allocator->SetProperties(&props, &actual);
    }
    // Sends one buffer downstream on the calling thread.
    HRESULT Push(const BYTE* data, long length, bool discontinuity = false) {
        IMediaSample* sample = nullptr;
        // This waits for a free buffer and fails if the allocator is not committed, in which case
        // there is no sample to release.
        HRESULT hr = GetDeliveryBuffer(&sample, nullptr, nullptr, 0);
        if (FAILED(hr)) return hr;
        BYTE* buffer = nullptr;
        sample->GetPointer(&buffer);
        // Data beyond the buffer is dropped, not split over further samples: 5000 bytes into a
        // 4096-byte buffer sends the first 4096.
        if (length > sample->GetSize()) length = sample->GetSize();
        std::memcpy(buffer, data, static_cast<size_t>(length));
        sample->SetActualDataLength(length);
        sample->SetDiscontinuity(discontinuity ? TRUE : FALSE);
        // Recorded before delivery, so it is set even when Deliver fails.
        lastSample = sample;
        hr = Deliver(sample);
        // Deliver leaves this reference with the caller. Without the release the buffer would
        // never return to the allocator, and later pushes would block once all were out.
        sample->Release();
        return hr;
    }

    CMediaType offered = MakePcmType();
    // Answers QueryAccept for any audio type, as a source that could deliver it would.
    bool acceptAnyAudio = false;
    // Holds no reference, and the allocator may reuse the sample after Push. Use it to compare
    // addresses, not to read data.
    IMediaSample* lastSample = nullptr;

  private:
    TestSeeking m_seeking;
};

class TestSource : public CBaseFilter {
  public:
    TestSource() : CBaseFilter(L"TestSource", nullptr, &m_lock, GUID_NULL) {}
    int GetPinCount() override { return 1; }
    // Null for any other index ends pin enumeration. The pointer carries no added reference.
    CBasePin* GetPin(int n) override { return n == 0 ? &pin : nullptr; }

  private:
    CCritSec m_lock;

  public:
    // Declared after m_lock so that the lock is constructed before the pin that uses it and
    // destroyed after it.
    TestSourcePin pin{this, &m_lock, nullptr};
};

// Records what reaches the end of the graph. Public switches, set before connecting, shape how it
// negotiates type and allocator; the counters and `received` show afterwards what arrived.
class TestSinkPin : public CBaseInputPin {
  public:
    TestSinkPin(CBaseFilter* filter, CCritSec* lock, HRESULT* phr)
        : CBaseInputPin(L"TestSinkPin", filter, lock, phr, L"In") {}

    HRESULT CheckMediaType(const CMediaType* type) override {
        if (refuseAll) return VFW_E_TYPE_NOT_ACCEPTED;
        return IsEqualGUID(*type->Type(), MEDIATYPE_Audio) ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    }
    // Offers `preferred` first when it is set, so a connecting output pin may take it.
    HRESULT GetMediaType(int position, CMediaType* type) override {
        if (position < 0) return E_INVALIDARG;
        // A default-constructed media type has no major type and so is not valid, which means the
        // pin offers nothing until a test sets `preferred`.
        if (position > 0 || !preferred.IsValid()) return VFW_S_NO_MORE_ITEMS;
        return type->Set(preferred);
    }
    STDMETHODIMP GetAllocatorRequirements(ALLOCATOR_PROPERTIES* props) override {
        // A zero buffer size counts as "no requirements", even if other fields are set.
        if (!requirements.cbBuffer) return E_NOTIMPL;
        *props = requirements;
        return S_OK;
    }
    // In "own allocator" mode only the allocator this pin hands out is accepted.
    STDMETHODIMP NotifyAllocator(IMemAllocator* allocator, BOOL readOnly) override {
        // The test must come before the base call, which replaces m_pAllocator with the allocator
        // it is given. If this pin has not handed one out yet, m_pAllocator is null and every real
        // allocator is refused.
        if (insistOnOwnAllocator && allocator != m_pAllocator) return E_FAIL;
        return CBaseInputPin::NotifyAllocator(allocator, readOnly);
    }
    STDMETHODIMP Receive(IMediaSample* sample) override {
        const HRESULT hr = CBaseInputPin::Receive(sample);
        // The base class returns S_FALSE while flushing, so comparing with S_OK also keeps those
        // samples out of the capture.
        if (hr != S_OK) return hr;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        // The bytes are copied because the sample's buffer is reused after this call. They
        // accumulate over all samples, and a flush does not clear them.
        received.insert(received.end(), data, data + sample->GetActualDataLength());
        lastSample = sample;
        return S_OK;
    }
    STDMETHODIMP EndOfStream() override {
        ++endOfStreams;
        // The graph waits for EC_COMPLETE from its renderers before it reports completion, so
        // without this event a wait for the end of the run would not finish.
        return m_pFilter->NotifyEvent(EC_COMPLETE, S_OK, 0);
    }
    STDMETHODIMP BeginFlush() override {
        ++flushes;
        return CBaseInputPin::BeginFlush();
    }
    STDMETHODIMP NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override {
        ++segments;
        return CBaseInputPin::NewSegment(start, stop, rate);
    }

    bool refuseAll = false;
    bool insistOnOwnAllocator = false;
    CMediaType preferred;
    ALLOCATOR_PROPERTIES requirements = {};
    std::vector<BYTE> received;
    // An uncounted pointer, for identity only: if it equals the source pin's lastSample, the same
    // sample travelled through the graph without being copied into another.
    IMediaSample* lastSample = nullptr;
    int endOfStreams = 0;
    int flushes = 0;
    int segments = 0;
};

// A renderer for the graph: it reports itself as one through IAMFilterMiscFlags.
class TestSink : public CBaseFilter, public IAMFilterMiscFlags {
  public:
    TestSink() : CBaseFilter(L"TestSink", nullptr, &m_lock, GUID_NULL) {}

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IAMFilterMiscFlags) {
            // The cast selects the second base's method table; the filter's own pointer would lead
            // callers to the wrong methods.
            return GetInterface(static_cast<IAMFilterMiscFlags*>(this), ppv);
        }
        return CBaseFilter::NonDelegatingQueryInterface(riid, ppv);
    }
    STDMETHODIMP_(ULONG) GetMiscFlags() override { return AM_FILTER_MISC_FLAGS_IS_RENDERER; }
    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int n) override { return n == 0 ? &pin : nullptr; }

  private:
    CCritSec m_lock;

  public:
    // As in TestSource, the pin follows the lock it depends on.
    TestSinkPin pin{this, &m_lock, nullptr};
};
