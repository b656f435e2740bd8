/*
 * Implements the reference count, the identity lookup and the live-object count that every
 * CUnknown shares.
 */
#include "dshow/unknown.h"

namespace {
volatile LONG g_objectsActive = 0;
}

// Without an outer unknown the object owns itself. The cast works because the non-delegating table
// has the same three slots in the same order as IUnknown.
CUnknown::CUnknown(LPCTSTR, LPUNKNOWN pOuter, HRESULT*)
    : m_pOwner(pOuter ? pOuter : reinterpret_cast<LPUNKNOWN>(static_cast<PNDUNKNOWN>(this))) {
    InterlockedIncrement(&g_objectsActive);
}

CUnknown::~CUnknown() { InterlockedDecrement(&g_objectsActive); }

LONG CUnknown::ObjectsActive() { return g_objectsActive; }

STDMETHODIMP CUnknown::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown) {
        // Gives out the non-delegating side even when aggregated, since the owner needs a pointer
        // that controls this object's own lifetime.
        return GetInterface(reinterpret_cast<LPUNKNOWN>(static_cast<PNDUNKNOWN>(this)), ppv);
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CUnknown::NonDelegatingAddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_cRef));
}

STDMETHODIMP_(ULONG) CUnknown::NonDelegatingRelease() {
    const LONG count = InterlockedDecrement(&m_cRef);
    if (count == 0) {
        // A destructor that briefly AddRefs and Releases must not delete the object twice.
        m_cRef = 1;
        delete this;
        return 0;
    }
    return static_cast<ULONG>(count);
}

HRESULT GetInterface(LPUNKNOWN pUnk, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = pUnk;
    // Counts through the pointer handed out, so an aggregated interface adds its reference to the
    // owner.
    pUnk->AddRef();
    return S_OK;
}
