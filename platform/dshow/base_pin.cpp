/*
 * Negotiates a pin's connection and keeps the result: the peer, with a reference, in m_Connected
 * and the agreed type in m_mt. Connect runs through AgreeMediaType, which tries a complete type
 * directly or lets TryMediaTypes draw candidates from both pins; AttemptConnection then calls
 * ReceiveConnection on the peer. Both ends go through CheckConnect, CheckMediaType, SetMediaType
 * and CompleteConnect in that order, and a failed attempt ends in BreakConnect. Connecting and
 * disconnecting require a stopped filter.
 */
#include "dshow/base_pin.h"

#include <cstring>
#include <cwchar>
#include <new>

#include "dshow/enumerators.h"

namespace {

// One GUID_NULL among the three is enough: an audio type with no subtype is partial and has to be
// completed from an enumeration.
bool IsPartialType(const AM_MEDIA_TYPE* pmt) {
    return IsEqualGUID(pmt->majortype, GUID_NULL) || IsEqualGUID(pmt->subtype, GUID_NULL) ||
           IsEqualGUID(pmt->formattype, GUID_NULL);
}

// A candidate from an enumeration must agree with every field the caller fixed.
bool MatchesPartial(const AM_MEDIA_TYPE& candidate, const AM_MEDIA_TYPE* partial) {
    if (!partial) return true;
    auto matches = [](const GUID& fixed, const GUID& value) {
        return IsEqualGUID(fixed, GUID_NULL) || IsEqualGUID(fixed, value);
    };
    // A partial type with major type audio and the other two GUID_NULL matches an audio PCM
    // candidate and rejects a video one.
    return matches(partial->majortype, candidate.majortype) &&
           matches(partial->subtype, candidate.subtype) &&
           matches(partial->formattype, candidate.formattype);
}

// Type refusals say only that this type failed; any other error is worth reporting.
bool IsTypeRefusal(HRESULT hr) {
    return hr == E_FAIL || hr == E_INVALIDARG || hr == VFW_E_TYPE_NOT_ACCEPTED || hr == S_FALSE;
}

}  // namespace

CBasePin::CBasePin(LPCTSTR objectName, CBaseFilter* pFilter, CCritSec* pLock, HRESULT* phr,
                   LPCWSTR pName, PIN_DIRECTION dir)
    : CUnknown(objectName, nullptr), m_dir(dir), m_pLock(pLock), m_pFilter(pFilter) {
    // If the copy fails, the pin stays unnamed and the error goes out through phr, when there is
    // one. On success phr is left untouched.
    if (pName) {
        const size_t length = std::wcslen(pName) + 1;
        m_pName = new (std::nothrow) WCHAR[length];
        if (m_pName) {
            std::wmemcpy(m_pName, pName, length);
        } else if (phr) {
            *phr = E_OUTOFMEMORY;
        }
    }
}

CBasePin::~CBasePin() {
    delete[] m_pName;
    if (m_Connected) m_Connected->Release();
}

STDMETHODIMP CBasePin::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IPin) return GetInterface(static_cast<IPin*>(this), ppv);
    if (riid == IID_IQualityControl) return GetInterface(static_cast<IQualityControl*>(this), ppv);
    return CUnknown::NonDelegatingQueryInterface(riid, ppv);
}

// References to a pin are counted on its filter, so holding a pin keeps the whole filter alive and
// releasing a pin never deletes the pin by itself.
STDMETHODIMP_(ULONG) CBasePin::NonDelegatingAddRef() { return m_pFilter->AddRef(); }

STDMETHODIMP_(ULONG) CBasePin::NonDelegatingRelease() { return m_pFilter->Release(); }

STDMETHODIMP CBasePin::Connect(IPin* pReceivePin, const AM_MEDIA_TYPE* pmt) {
    if (!pReceivePin) return E_POINTER;
    CAutoLock lock(m_pLock);
    if (m_Connected) return VFW_E_ALREADY_CONNECTED;
    if (!IsStopped()) return VFW_E_NOT_STOPPED;
    if (!pmt) return AgreeMediaType(pReceivePin, nullptr);
    CMediaType type;
    if (FAILED(type.Set(*pmt))) return E_OUTOFMEMORY;
    return AgreeMediaType(pReceivePin, &type);
}

HRESULT CBasePin::AgreeMediaType(IPin* pReceivePin, const CMediaType* pmt) {
    // A complete type gets exactly one attempt, with no fallback to the pins' own lists.
    if (pmt && !IsPartialType(pmt)) return AttemptConnection(pReceivePin, pmt);

    HRESULT failure = VFW_E_NO_ACCEPTABLE_TYPES;
    IPin* order[2] = {pReceivePin, this};
    if (m_bTryMyTypesFirst) {
        order[0] = this;
        order[1] = pReceivePin;
    }
    for (IPin* source : order) {
        IEnumMediaTypes* types = nullptr;
        // A pin that cannot list its types is passed over; the other pin's list may still yield a
        // connection.
        if (FAILED(source->EnumMediaTypes(&types)) || !types) continue;
        const HRESULT hr = TryMediaTypes(pReceivePin, pmt, types);
        types->Release();
        if (SUCCEEDED(hr)) return S_OK;
        // A specific error survives a later empty result: if the first list ends in
        // VFW_E_NO_TRANSPORT and the second finds nothing acceptable, the caller gets
        // VFW_E_NO_TRANSPORT.
        if (hr != VFW_E_NO_ACCEPTABLE_TYPES) failure = hr;
    }
    return failure;
}

HRESULT CBasePin::TryMediaTypes(IPin* pReceivePin, const CMediaType* pmt, IEnumMediaTypes* pEnum) {
    HRESULT failure = VFW_E_NO_ACCEPTABLE_TYPES;
    // Bounded: an enumerator that never ends must not hang the connection.
    for (int attempt = 0; attempt < 1024; ++attempt) {
        AM_MEDIA_TYPE* candidate = nullptr;
        ULONG fetched = 0;
        if (pEnum->Next(1, &candidate, &fetched) != S_OK || fetched != 1 || !candidate) break;
        // A candidate that does not match keeps this value, which counts as a type refusal and so
        // leaves failure unchanged.
        HRESULT hr = VFW_E_TYPE_NOT_ACCEPTED;
        if (MatchesPartial(*candidate, pmt)) {
            CMediaType type;
            hr = type.Set(*candidate);
            if (SUCCEEDED(hr)) hr = AttemptConnection(pReceivePin, &type);
        }
        // The attempt used a copy, so the candidate can be freed here, before the return, on
        // success and failure alike.
        DeleteMediaType(candidate);
        if (SUCCEEDED(hr)) return S_OK;
        if (!IsTypeRefusal(hr)) failure = hr;
    }
    return failure;
}

HRESULT CBasePin::AttemptConnection(IPin* pReceivePin, const CMediaType* pmt) {
    HRESULT hr = CheckConnect(pReceivePin);
    if (FAILED(hr)) {
        BreakConnect();
        return hr;
    }
    hr = CheckMediaType(pmt);
    if (hr == S_OK) {
        // The peer and the type are stored before ReceiveConnection, so this pin can already
        // answer ConnectedTo and ConnectionMediaType if the peer asks during the call.
        m_Connected = pReceivePin;
        m_Connected->AddRef();
        hr = SetMediaType(pmt);
        if (SUCCEEDED(hr)) {
            hr = pReceivePin->ReceiveConnection(static_cast<IPin*>(this), pmt);
            if (SUCCEEDED(hr)) {
                hr = CompleteConnect(pReceivePin);
                if (SUCCEEDED(hr)) return S_OK;
                // The peer has completed its side by now and must be told to drop it. When
                // ReceiveConnection itself fails, there is no connection on the peer to undo.
                pReceivePin->Disconnect();
            }
        }
    } else if (SUCCEEDED(hr)) {
        // CheckMediaType may refuse with S_FALSE, a success code. It becomes an error here so that
        // callers do not take the refusal for a connection.
        hr = VFW_E_TYPE_NOT_ACCEPTED;
    }
    if (m_Connected) {
        m_Connected->Release();
        m_Connected = nullptr;
    }
    BreakConnect();
    return hr;
}

STDMETHODIMP CBasePin::ReceiveConnection(IPin* pConnector, const AM_MEDIA_TYPE* pmt) {
    if (!pConnector || !pmt) return E_POINTER;
    CAutoLock lock(m_pLock);
    if (m_Connected) return VFW_E_ALREADY_CONNECTED;
    if (!IsStopped()) return VFW_E_NOT_STOPPED;

    HRESULT hr = CheckConnect(pConnector);
    if (FAILED(hr)) {
        BreakConnect();
        return hr;
    }
    CMediaType type;
    hr = type.Set(*pmt);
    if (SUCCEEDED(hr)) {
        hr = CheckMediaType(&type);
        // Whatever CheckMediaType returned, the connecting pin sees a plain type refusal, so its
        // TryMediaTypes moves on to the next candidate.
        if (hr != S_OK) hr = VFW_E_TYPE_NOT_ACCEPTED;
    }
    if (SUCCEEDED(hr)) {
        m_Connected = pConnector;
        m_Connected->AddRef();
        hr = SetMediaType(&type);
        if (SUCCEEDED(hr)) hr = CompleteConnect(pConnector);
        if (SUCCEEDED(hr)) return S_OK;
        // Only this side is undone; the connecting pin cleans up its own when it receives the
        // error.
        m_Connected->Release();
        m_Connected = nullptr;
    }
    BreakConnect();
    return hr;
}

// Ends the connection on this pin only. The peer keeps its reference until its own Disconnect is
// called.
STDMETHODIMP CBasePin::Disconnect() {
    CAutoLock lock(m_pLock);
    if (!IsStopped()) return VFW_E_NOT_STOPPED;
    return DisconnectInternal();
}

// Disconnect checks the state and takes the lock before calling this. BreakConnect runs while
// m_Connected is still set, and if it fails the pin stays connected.
HRESULT CBasePin::DisconnectInternal() {
    if (!m_Connected) return S_FALSE;
    const HRESULT hr = BreakConnect();
    if (FAILED(hr)) return hr;
    m_Connected->Release();
    m_Connected = nullptr;
    return S_OK;
}

STDMETHODIMP CBasePin::ConnectedTo(IPin** pPin) {
    if (!pPin) return E_POINTER;
    CAutoLock lock(m_pLock);
    *pPin = m_Connected;
    if (!m_Connected) return VFW_E_NOT_CONNECTED;
    m_Connected->AddRef();
    return S_OK;
}

// The caller gets its own copy, format block included, and must free it. An unconnected pin
// returns a blank type along with the error.
STDMETHODIMP CBasePin::ConnectionMediaType(AM_MEDIA_TYPE* pmt) {
    if (!pmt) return E_POINTER;
    CAutoLock lock(m_pLock);
    if (!m_Connected) {
        *pmt = AM_MEDIA_TYPE();
        return VFW_E_NOT_CONNECTED;
    }
    return CopyMediaType(pmt, &m_mt);
}

STDMETHODIMP CBasePin::QueryPinInfo(PIN_INFO* pInfo) {
    if (!pInfo) return E_POINTER;
    pInfo->pFilter = m_pFilter;
    // The caller must release pFilter.
    m_pFilter->AddRef();
    pInfo->achName[0] = L'\0';
    if (m_pName) {
        std::wcsncpy(pInfo->achName, m_pName, MAX_PIN_NAME - 1);
        pInfo->achName[MAX_PIN_NAME - 1] = L'\0';
    }
    pInfo->dir = m_dir;
    return S_OK;
}

STDMETHODIMP CBasePin::QueryDirection(PIN_DIRECTION* pPinDir) {
    if (!pPinDir) return E_POINTER;
    *pPinDir = m_dir;
    return S_OK;
}

STDMETHODIMP CBasePin::QueryId(LPWSTR* Id) {
    if (!Id) return E_POINTER;
    const WCHAR* name = m_pName ? m_pName : L"";
    // The terminator is counted: a two-character name takes (2 + 1) * 2 = 6 bytes. The caller
    // frees them with CoTaskMemFree.
    const size_t bytes = (std::wcslen(name) + 1) * sizeof(WCHAR);
    *Id = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (!*Id) return E_OUTOFMEMORY;
    std::memcpy(*Id, name, bytes);
    return S_OK;
}

STDMETHODIMP CBasePin::QueryAccept(const AM_MEDIA_TYPE* pmt) {
    if (!pmt) return E_POINTER;
    CMediaType type;
    if (FAILED(type.Set(*pmt))) return E_OUTOFMEMORY;
    return CheckMediaType(&type) == S_OK ? S_OK : S_FALSE;
}

STDMETHODIMP CBasePin::EnumMediaTypes(IEnumMediaTypes** ppEnum) {
    if (!ppEnum) return E_POINTER;
    auto* enumerator = new (std::nothrow) CEnumMediaTypes(this);
    *ppEnum = enumerator;
    if (!enumerator) return E_OUTOFMEMORY;
    enumerator->AddRef();
    return S_OK;
}

// By DirectShow convention E_NOTIMPL means that every input pin connects to every output pin
// inside the filter.
STDMETHODIMP CBasePin::QueryInternalConnections(IPin**, ULONG*) { return E_NOTIMPL; }

STDMETHODIMP CBasePin::EndOfStream() { return S_OK; }

// Only stores the segment; nothing is passed on to another pin.
STDMETHODIMP CBasePin::NewSegment(REFERENCE_TIME tStart, REFERENCE_TIME tStop, double dRate) {
    m_tStart = tStart;
    m_tStop = tStop;
    m_dRate = dRate;
    return S_OK;
}

STDMETHODIMP CBasePin::Notify(IBaseFilter*, Quality) { return E_NOTIMPL; }

// No reference is taken on the sink.
STDMETHODIMP CBasePin::SetSink(IQualityControl* piqc) {
    m_pQSink = piqc;
    return S_OK;
}

HRESULT CBasePin::SetMediaType(const CMediaType* pmt) { return m_mt.Set(*pmt); }

// An output pairs only with an input, so a peer with this pin's direction is refused.
HRESULT CBasePin::CheckConnect(IPin* pPin) {
    PIN_DIRECTION dir;
    const HRESULT hr = pPin->QueryDirection(&dir);
    if (FAILED(hr)) return hr;
    return dir == m_dir ? VFW_E_INVALID_DIRECTION : S_OK;
}

HRESULT CBasePin::CompleteConnect(IPin*) { return S_OK; }

// An override must cope with being called when nothing was connected, since failed attempts call
// it after m_Connected is cleared or before it is set.
HRESULT CBasePin::BreakConnect() { return S_OK; }

// The default offers no types. VFW_S_NO_MORE_ITEMS is a success code, so callers must compare with
// S_OK rather than use SUCCEEDED.
HRESULT CBasePin::GetMediaType(int iPosition, CMediaType*) {
    return iPosition < 0 ? E_INVALIDARG : VFW_S_NO_MORE_ITEMS;
}
