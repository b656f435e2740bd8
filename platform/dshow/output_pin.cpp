/*
 * Connects to a downstream input pin and sends samples to it. CheckConnect obtains the peer's
 * IMemInputPin, CompleteConnect then uses it to settle an allocator, and BreakConnect drops both.
 * Active commits the allocator so GetDeliveryBuffer can hand out samples, and Inactive decommits
 * it. Samples travel through m_pInputPin, while end of stream, flushes and new segments go through
 * the peer's IPin in m_Connected.
 */
#include "dshow/output_pin.h"

#include "dshow/input_pin.h"

CBaseOutputPin::CBaseOutputPin(LPCTSTR objectName, CBaseFilter* pFilter, CCritSec* pLock,
                               HRESULT* phr, LPCWSTR pName)
    : CBasePin(objectName, pFilter, pLock, phr, pName, PINDIR_OUTPUT) {}

CBaseOutputPin::~CBaseOutputPin() {
    if (m_pAllocator) m_pAllocator->Release();
    if (m_pInputPin) m_pInputPin->Release();
}

HRESULT CBaseOutputPin::CheckConnect(IPin* pPin) {
    HRESULT hr = CBasePin::CheckConnect(pPin);
    if (FAILED(hr)) return hr;
    // A pointer from an earlier check is dropped before the query overwrites it, or its reference
    // would leak.
    if (m_pInputPin) {
        m_pInputPin->Release();
        m_pInputPin = nullptr;
    }
    hr = pPin->QueryInterface(IID_IMemInputPin, reinterpret_cast<void**>(&m_pInputPin));
    return FAILED(hr) ? VFW_E_NO_TRANSPORT : S_OK;
}

HRESULT CBaseOutputPin::CompleteConnect(IPin*) {
    if (!m_pInputPin) return VFW_E_NO_TRANSPORT;
    return DecideAllocator(m_pInputPin, &m_pAllocator);
}

HRESULT CBaseOutputPin::BreakConnect() {
    SetAllocator(nullptr);
    if (m_pInputPin) {
        m_pInputPin->Release();
        m_pInputPin = nullptr;
    }
    return S_OK;
}

void CBaseOutputPin::SetAllocator(IMemAllocator* pAllocator) {
    // The reference comes before the release so that passing the current allocator again cannot
    // destroy it; in that case it is not decommitted either.
    if (pAllocator) pAllocator->AddRef();
    if (m_pAllocator) {
        if (m_pAllocator != pAllocator) m_pAllocator->Decommit();
        m_pAllocator->Release();
    }
    m_pAllocator = pAllocator;
}

namespace {

HRESULT OfferAllocator(IMemInputPin* pPin, IMemAllocator* pAlloc,
                       const ALLOCATOR_PROPERTIES& wanted, CBaseOutputPin* self) {
    // Each offer works on its own copy, so what DecideBufferSize changes for the first allocator
    // does not reach the second.
    ALLOCATOR_PROPERTIES props = wanted;
    const HRESULT hr = self->DecideBufferSize(pAlloc, &props);
    return FAILED(hr) ? hr : pPin->NotifyAllocator(pAlloc, FALSE);
}

void ReleaseAllocator(IMemAllocator** ppAlloc) {
    if (*ppAlloc) (*ppAlloc)->Release();
    *ppAlloc = nullptr;
}

}  // namespace

HRESULT CBaseOutputPin::DecideAllocator(IMemInputPin* pPin, IMemAllocator** ppAlloc) {
    ReleaseAllocator(ppAlloc);
    ALLOCATOR_PROPERTIES wanted = {};
    // The result is ignored because an answer is optional: CBaseInputPin returns E_NOTIMPL and
    // leaves the zeroes, from which the alignment becomes 1.
    pPin->GetAllocatorRequirements(&wanted);
    if (wanted.cbAlign == 0) wanted.cbAlign = 1;

    // The input pin's allocator is tried first. If getting it, sizing it or notifying the pin
    // fails, one from InitAllocator goes through the same steps, and its result is the one
    // returned.
    HRESULT hr = pPin->GetAllocator(ppAlloc);
    if (SUCCEEDED(hr)) hr = OfferAllocator(pPin, *ppAlloc, wanted, this);
    if (SUCCEEDED(hr)) return S_OK;
    ReleaseAllocator(ppAlloc);

    hr = InitAllocator(ppAlloc);
    if (SUCCEEDED(hr)) hr = OfferAllocator(pPin, *ppAlloc, wanted, this);
    if (FAILED(hr)) ReleaseAllocator(ppAlloc);
    return hr;
}

HRESULT CBaseOutputPin::InitAllocator(IMemAllocator** ppAlloc) {
    return CreateMemoryAllocator(ppAlloc);
}

HRESULT CBaseOutputPin::Active() {
    if (!m_pAllocator) return VFW_E_NO_ALLOCATOR;
    return m_pAllocator->Commit();
}

HRESULT CBaseOutputPin::Inactive() {
    if (!m_pAllocator) return VFW_E_NO_ALLOCATOR;
    return m_pAllocator->Decommit();
}

HRESULT CBaseOutputPin::GetDeliveryBuffer(IMediaSample** ppSample, REFERENCE_TIME* pStartTime,
                                          REFERENCE_TIME* pEndTime, DWORD dwFlags) {
    if (!m_pAllocator) return VFW_E_NO_ALLOCATOR;
    return m_pAllocator->GetBuffer(ppSample, pStartTime, pEndTime, dwFlags);
}

HRESULT CBaseOutputPin::Deliver(IMediaSample* pSample) {
    if (!m_pInputPin) return VFW_E_NOT_CONNECTED;
    return m_pInputPin->Receive(pSample);
}

HRESULT CBaseOutputPin::DeliverEndOfStream() {
    if (!m_Connected) return VFW_E_NOT_CONNECTED;
    return m_Connected->EndOfStream();
}

HRESULT CBaseOutputPin::DeliverBeginFlush() {
    if (!m_Connected) return VFW_E_NOT_CONNECTED;
    return m_Connected->BeginFlush();
}

HRESULT CBaseOutputPin::DeliverEndFlush() {
    if (!m_Connected) return VFW_E_NOT_CONNECTED;
    return m_Connected->EndFlush();
}

HRESULT CBaseOutputPin::DeliverNewSegment(REFERENCE_TIME tStart, REFERENCE_TIME tStop,
                                          double dRate) {
    if (!m_Connected) return VFW_E_NOT_CONNECTED;
    return m_Connected->NewSegment(tStart, tStop, dRate);
}
