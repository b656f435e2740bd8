// COM identity for every object of the library: the non-delegating IUnknown, aggregation
// through an outer unknown, and the module-wide count of live objects that decides unloading.
#pragma once

#include <unknwn.h>
#include <windows.h>

struct INonDelegatingUnknown {
    virtual HRESULT STDMETHODCALLTYPE NonDelegatingQueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG STDMETHODCALLTYPE NonDelegatingAddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE NonDelegatingRelease() = 0;
};
using PNDUNKNOWN = INonDelegatingUnknown*;

class CUnknown : public INonDelegatingUnknown {
  public:
    // pOuter is the controlling unknown when aggregated; null means the object is its own owner.
    CUnknown(LPCTSTR name, LPUNKNOWN pOuter, HRESULT* phr = nullptr);
    virtual ~CUnknown();

    CUnknown(const CUnknown&) = delete;
    CUnknown& operator=(const CUnknown&) = delete;

    LPUNKNOWN GetOwner() const { return m_pOwner; }

    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) NonDelegatingAddRef() override;
    STDMETHODIMP_(ULONG) NonDelegatingRelease() override;

    // Objects alive in this module; DllCanUnloadNow reports S_OK only when this is zero.
    static LONG ObjectsActive();

  protected:
    volatile LONG m_cRef = 0;

  private:
    LPUNKNOWN const m_pOwner;
};

// Hands out an interface pointer with a reference added, as QueryInterface must.
HRESULT GetInterface(LPUNKNOWN pUnk, void** ppv);

// IUnknown for an interface implemented by a CUnknown-derived class: everything goes to the owner.
#define DECLARE_IUNKNOWN                                           \
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) {         \
        return GetOwner()->QueryInterface(riid, ppv);              \
    }                                                              \
    STDMETHODIMP_(ULONG) AddRef() { return GetOwner()->AddRef(); } \
    STDMETHODIMP_(ULONG) Release() { return GetOwner()->Release(); }
