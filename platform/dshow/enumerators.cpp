/*
 * Walks a filter's pins or a pin's media types by index. Each enumerator stores just its source
 * and a position, and Next and Skip ask the source anew instead of using a snapshot. The
 * constructor takes a reference on the source and the destructor gives it back, so the source
 * outlives the enumerator. Next hands out pins with an added reference and media types as
 * task-memory copies, which the caller must release or free.
 */
#include "dshow/enumerators.h"

#include <new>

#include "dshow/base_filter.h"
#include "dshow/base_pin.h"

namespace {

// Shared arguments check of IEnumXXX::Next: a null count is allowed only for one item.
HRESULT CheckNextArguments(ULONG count, const void* items, const ULONG* fetched) {
    if (!items) return E_POINTER;
    if (!fetched && count != 1) return E_INVALIDARG;
    return S_OK;
}

// The clone starts at the same position and then moves independently. It gets its first reference
// here; when allocation fails, the caller's pointer is set to null.
template <typename Enumerator, typename Interface, typename Source>
HRESULT CloneEnumerator(Source* source, ULONG position, Interface** ppEnum) {
    if (!ppEnum) return E_POINTER;
    auto* clone = new (std::nothrow) Enumerator(source, position);
    *ppEnum = clone;
    if (!clone) return E_OUTOFMEMORY;
    clone->AddRef();
    return S_OK;
}

}  // namespace

CEnumPins::CEnumPins(CBaseFilter* pFilter, ULONG position)
    : CUnknown(L"CEnumPins", nullptr), m_pFilter(pFilter), m_Position(position) {
    m_pFilter->AddRef();
}

CEnumPins::~CEnumPins() { m_pFilter->Release(); }

STDMETHODIMP CEnumPins::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (riid == IID_IEnumPins) return GetInterface(static_cast<IEnumPins*>(this), ppv);
    return CUnknown::NonDelegatingQueryInterface(riid, ppv);
}

STDMETHODIMP CEnumPins::Next(ULONG cPins, IPin** ppPins, ULONG* pcFetched) {
    const HRESULT hr = CheckNextArguments(cPins, ppPins, pcFetched);
    if (FAILED(hr)) return hr;
    ULONG fetched = 0;
    const ULONG count = static_cast<ULONG>(m_pFilter->GetPinCount());
    while (fetched < cPins && m_Position < count) {
        CBasePin* pin = m_pFilter->GetPin(static_cast<int>(m_Position++));
        // A null pin uses up a position but not a place in the output array, so the array has no
        // gaps.
        if (!pin) continue;
        ppPins[fetched] = pin;
        pin->AddRef();
        ++fetched;
    }
    if (pcFetched) *pcFetched = fetched;
    return fetched == cPins ? S_OK : S_FALSE;
}

STDMETHODIMP CEnumPins::Skip(ULONG cPins) {
    const ULONG count = static_cast<ULONG>(m_pFilter->GetPinCount());
    // Comparing with the remainder avoids overflow in position plus cPins. With 3 pins at position
    // 1, skipping 2 ends at 3 with S_OK, while skipping 3 also ends at 3 but returns S_FALSE.
    if (m_Position >= count || cPins > count - m_Position) {
        m_Position = count;
        return S_FALSE;
    }
    m_Position += cPins;
    return S_OK;
}

STDMETHODIMP CEnumPins::Reset() {
    m_Position = 0;
    return S_OK;
}

STDMETHODIMP CEnumPins::Clone(IEnumPins** ppEnum) {
    return CloneEnumerator<CEnumPins>(m_pFilter, m_Position, ppEnum);
}

CEnumMediaTypes::CEnumMediaTypes(CBasePin* pPin, ULONG position)
    : CUnknown(L"CEnumMediaTypes", nullptr), m_pPin(pPin), m_Position(position) {
    m_pPin->AddRef();
}

CEnumMediaTypes::~CEnumMediaTypes() { m_pPin->Release(); }

STDMETHODIMP CEnumMediaTypes::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (riid == IID_IEnumMediaTypes) return GetInterface(static_cast<IEnumMediaTypes*>(this), ppv);
    return CUnknown::NonDelegatingQueryInterface(riid, ppv);
}

STDMETHODIMP CEnumMediaTypes::Next(ULONG cMediaTypes, AM_MEDIA_TYPE** ppMediaTypes,
                                   ULONG* pcFetched) {
    HRESULT hr = CheckNextArguments(cMediaTypes, ppMediaTypes, pcFetched);
    if (FAILED(hr)) return hr;
    ULONG fetched = 0;
    while (fetched < cMediaTypes) {
        CMediaType type;
        if (m_pPin->GetMediaType(static_cast<int>(m_Position), &type) != S_OK) break;
        AM_MEDIA_TYPE* copy = CreateMediaType(&type);
        if (!copy) {
            hr = E_OUTOFMEMORY;
            break;
        }
        // The position moves only after the copy succeeded, so a type lost to a failed allocation
        // is offered again by the next call.
        ++m_Position;
        ppMediaTypes[fetched++] = copy;
    }
    if (pcFetched) *pcFetched = fetched;
    // Copies already stored belong to the caller, so running out of memory after the first one is
    // reported as a short S_FALSE result.
    if (FAILED(hr) && fetched == 0) return hr;
    return fetched == cMediaTypes ? S_OK : S_FALSE;
}

STDMETHODIMP CEnumMediaTypes::Skip(ULONG cMediaTypes) {
    for (; cMediaTypes > 0; --cMediaTypes) {
        CMediaType type;
        if (m_pPin->GetMediaType(static_cast<int>(m_Position), &type) != S_OK) return S_FALSE;
        ++m_Position;
    }
    return S_OK;
}

STDMETHODIMP CEnumMediaTypes::Reset() {
    m_Position = 0;
    return S_OK;
}

STDMETHODIMP CEnumMediaTypes::Clone(IEnumMediaTypes** ppEnum) {
    return CloneEnumerator<CEnumMediaTypes>(m_pPin, m_Position, ppEnum);
}
