/*
 * Changes samples in the buffer they arrive in and sends the same sample on, so both sides should
 * carry one media type and, where possible, share one allocator. Each pin checks a type with the
 * filter and then with the peer of the opposite pin, and proposes the type the opposite pin
 * carries. The output can connect only after the input, and then offers upstream's allocator
 * downstream. Where type or allocator still differ, the opposite pin is reconnected. While
 * streaming, Receive runs Transform and then Deliver on the output pin.
 */
#include "dshow/trans_in_place_filter.h"

#include <algorithm>
#include <new>

namespace {

// S_OK only: a peer answering S_FALSE or failing has not accepted the type.
HRESULT PeerAccepts(IPin* peer, const CMediaType* pmt) {
    return peer->QueryAccept(pmt) == S_OK ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

}  // namespace

CTransInPlaceInputPin::CTransInPlaceInputPin(LPCTSTR objectName, CTransInPlaceFilter* pFilter,
                                             HRESULT* phr, LPCWSTR pName)
    : CTransformInputPin(objectName, pFilter, phr, pName), m_pTIPFilter(pFilter) {}

// Offers upstream the buffers the output pin delivers from, so that no copy is needed between the
// two sides. If the output is connected but has no allocator yet, the downstream pin is asked for
// one; if it is not connected, the base class supplies one.
STDMETHODIMP CTransInPlaceInputPin::GetAllocator(IMemAllocator** ppAllocator) {
    if (!ppAllocator) return E_POINTER;
    CAutoLock lock(m_pLock);
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    if (!output->IsConnected()) return CTransformInputPin::GetAllocator(ppAllocator);
    if (IMemAllocator* shared = output->Allocator()) {
        *ppAllocator = shared;
        // Allocator() lends its pointer, while the caller of GetAllocator must release what it
        // receives.
        shared->AddRef();
        return S_OK;
    }
    return output->ConnectedIMemInputPin()->GetAllocator(ppAllocator);
}

STDMETHODIMP CTransInPlaceInputPin::GetAllocatorRequirements(ALLOCATOR_PROPERTIES* pProps) {
    if (!pProps) return E_POINTER;
    CAutoLock lock(m_pLock);
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    // Without a downstream pin there are no requirements to pass on.
    if (!output->IsConnected()) return E_NOTIMPL;
    return output->ConnectedIMemInputPin()->GetAllocatorRequirements(pProps);
}

STDMETHODIMP CTransInPlaceInputPin::NotifyAllocator(IMemAllocator* pAllocator, BOOL bReadOnly) {
    if (!pAllocator) return E_POINTER;
    CAutoLock lock(m_pLock);
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    // Ours: handed out by GetAllocator, or the allocator downstream already uses.
    const bool ours =
        pAllocator == m_pAllocator || (output->IsConnected() && output->Allocator() == pAllocator);
    if (!ours) {
        // Transform writes into the samples, so an outside allocator with read-only buffers cannot
        // be used.
        if (bReadOnly) return VFW_E_NO_TRANSPORT;
        if (output->IsConnected()) {
            // Downstream must agree before the output pin switches. If it refuses, the output
            // keeps its old allocator and the base class is never told of the new one.
            const HRESULT hr = output->ConnectedIMemInputPin()->NotifyAllocator(pAllocator, FALSE);
            if (FAILED(hr)) return hr;
            output->SetAllocator(pAllocator);
        }
    }
    return CTransformInputPin::NotifyAllocator(pAllocator, bReadOnly);
}

// The output carries the same type, so a connected downstream peer has to accept it as well as the
// filter.
HRESULT CTransInPlaceInputPin::CheckMediaType(const CMediaType* pmt) {
    const HRESULT hr = m_pTIPFilter->CheckInputType(pmt);
    if (hr != S_OK) return hr;
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    return output->IsConnected() ? PeerAccepts(output->GetConnected(), pmt) : S_OK;
}

HRESULT CTransInPlaceInputPin::GetMediaType(int iPosition, CMediaType* pMediaType) {
    // Once downstream is connected the one type worth proposing is the one it carries.
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    if (iPosition < 0) return E_INVALIDARG;
    if (iPosition > 0 || !output->IsConnected()) return VFW_S_NO_MORE_ITEMS;
    return pMediaType->Set(output->CurrentMediaType());
}

HRESULT CTransInPlaceInputPin::CompleteConnect(IPin* pReceivePin) {
    const HRESULT hr = CTransformInputPin::CompleteConnect(pReceivePin);
    if (FAILED(hr)) return hr;
    CTransformOutputPin* output = m_pTIPFilter->m_pOutput;
    // Input and output carry one type; a new input type moves the output along.
    if (output->IsConnected() && output->CurrentMediaType() != m_mt) {
        m_pTIPFilter->ReconnectPin(output, &m_mt);
    }
    return S_OK;
}

CTransInPlaceOutputPin::CTransInPlaceOutputPin(LPCTSTR objectName, CTransInPlaceFilter* pFilter,
                                               HRESULT* phr, LPCWSTR pName)
    : CTransformOutputPin(objectName, pFilter, phr, pName), m_pTIPFilter(pFilter) {}

// The output takes its type from the input, so it refuses a connection until the input has one.
HRESULT CTransInPlaceOutputPin::CheckConnect(IPin* pPin) {
    if (!m_pTIPFilter->m_pInput->IsConnected()) return VFW_E_NOT_CONNECTED;
    return CTransformOutputPin::CheckConnect(pPin);
}

HRESULT CTransInPlaceOutputPin::CheckMediaType(const CMediaType* pmt) {
    const HRESULT hr = m_pTIPFilter->CheckInputType(pmt);
    if (hr != S_OK) return hr;
    CTransformInputPin* input = m_pTIPFilter->m_pInput;
    return input->IsConnected() ? PeerAccepts(input->GetConnected(), pmt) : S_OK;
}

// Position 0 is the input's type and the list ends there. Unlike on the input pin, an unconnected
// opposite side is an error here, not an empty list.
HRESULT CTransInPlaceOutputPin::GetMediaType(int iPosition, CMediaType* pMediaType) {
    CTransformInputPin* input = m_pTIPFilter->m_pInput;
    if (!input->IsConnected()) return VFW_E_NOT_CONNECTED;
    if (iPosition < 0) return E_INVALIDARG;
    if (iPosition > 0) return VFW_S_NO_MORE_ITEMS;
    return pMediaType->Set(input->CurrentMediaType());
}

HRESULT CTransInPlaceOutputPin::DecideAllocator(IMemInputPin* pPin, IMemAllocator** ppAlloc) {
    CTransformInputPin* input = m_pTIPFilter->m_pInput;
    // First choice: downstream takes the buffers upstream already fills.
    if (IMemAllocator* upstream = input->Allocator()) {
        if (SUCCEEDED(pPin->NotifyAllocator(upstream, FALSE))) {
            // Taken before the old pointer is released, so the allocator survives even if *ppAlloc
            // already held the same one.
            upstream->AddRef();
            if (*ppAlloc) (*ppAlloc)->Release();
            *ppAlloc = upstream;
            return S_OK;
        }
    }
    // Downstream insists on its own allocator; upstream must reconnect to fill it. The allocator
    // is stored before the reconnect, which may run re-entrantly before this call returns.
    const HRESULT hr = CTransformOutputPin::DecideAllocator(pPin, ppAlloc);
    if (FAILED(hr)) return hr;
    // When ppAlloc points at this pin's m_pAllocator, the input pin's GetAllocator hands that
    // allocator to upstream during the reconnect, and NotifyAllocator recognises it as ours, so
    // downstream is not notified a second time.
    if (input->IsConnected() && input->Allocator() != *ppAlloc) {
        m_pTIPFilter->ReconnectPin(input, &input->CurrentMediaType());
    }
    return S_OK;
}

CTransInPlaceFilter::CTransInPlaceFilter(LPCTSTR name, LPUNKNOWN pOuter, REFCLSID clsid,
                                         HRESULT* phr)
    : CTransformFilter(name, pOuter, clsid, phr) {}

HRESULT CTransInPlaceFilter::CreatePins() {
    HRESULT hr = S_OK;
    m_pInput = new (std::nothrow) CTransInPlaceInputPin(L"In-place input pin", this, &hr, L"Input");
    if (!m_pInput) return E_OUTOFMEMORY;
    m_pOutput =
        new (std::nothrow) CTransInPlaceOutputPin(L"In-place output pin", this, &hr, L"Output");
    // Both constructors were given the same hr, so it is looked at once, after the second pin
    // exists.
    return m_pOutput ? hr : E_OUTOFMEMORY;
}

HRESULT CTransInPlaceFilter::DecideBufferSize(IMemAllocator* pAlloc, ALLOCATOR_PROPERTIES* pProps) {
    // Meet both the downstream requirements and what upstream set on its own allocator.
    ALLOCATOR_PROPERTIES wanted = *pProps;
    IMemAllocator* upstream = m_pInput->Allocator();
    ALLOCATOR_PROPERTIES current = {};
    if (upstream && SUCCEEDED(upstream->GetProperties(&current))) {
        // Each field takes the larger demand: 1 buffer of 4096 bytes in pProps against 4 of 1024
        // upstream gives 4 buffers of 4096.
        wanted.cBuffers = std::max(wanted.cBuffers, current.cBuffers);
        wanted.cbBuffer = std::max(wanted.cbBuffer, current.cbBuffer);
        wanted.cbAlign = std::max(wanted.cbAlign, current.cbAlign);
        wanted.cbPrefix = std::max(wanted.cbPrefix, current.cbPrefix);
    }
    // Floors for when nobody asked for anything: all zeros and no upstream allocator become one
    // 1-byte buffer with alignment 1. cbPrefix has no floor, since 0 simply means no prefix.
    wanted.cBuffers = std::max<long>(wanted.cBuffers, 1);
    wanted.cbBuffer = std::max<long>(wanted.cbBuffer, 1);
    wanted.cbAlign = std::max<long>(wanted.cbAlign, 1);
    ALLOCATOR_PROPERTIES actual = {};
    return pAlloc->SetProperties(&wanted, &actual);
}

HRESULT CTransInPlaceFilter::Receive(IMediaSample* pSample) {
    const HRESULT hr = Transform(pSample);
    // Only S_OK sends the sample on, and Deliver's result goes back upstream. S_FALSE drops the
    // sample but is reported as S_OK, so upstream carries on. Other codes are returned as they
    // are, without delivery.
    if (hr == S_OK) return m_pOutput->Deliver(pSample);
    return hr == S_FALSE ? S_OK : hr;
}
