/*
 * Serves COM objects from the module's template table. DllGetClassObject finds the template whose
 * class id matches and wraps it in a new factory, whose CreateInstance calls the template's
 * creation function and then queries the result for the requested interface. Factories and server
 * locks are counted in two module-wide counters, which DllCanUnloadNow reads together with the
 * count of active objects.
 */
#include "dshow/class_factory.h"

#include <new>

namespace {
volatile LONG g_serverLocks = 0;
volatile LONG g_factories = 0;
}  // namespace

CClassFactory::CClassFactory(const CFactoryTemplate* pTemplate) : m_pTemplate(pTemplate) {
    InterlockedIncrement(&g_factories);
}

CClassFactory::~CClassFactory() { InterlockedDecrement(&g_factories); }

LONG CClassFactory::Locks() { return g_serverLocks; }

STDMETHODIMP CClassFactory::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CClassFactory::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_cRef));
}

STDMETHODIMP_(ULONG) CClassFactory::Release() {
    const LONG count = InterlockedDecrement(&m_cRef);
    if (count == 0) delete this;
    return static_cast<ULONG>(count);
}

STDMETHODIMP CClassFactory::CreateInstance(LPUNKNOWN pUnkOuter, REFIID riid, void** pv) {
    if (!pv) return E_POINTER;
    *pv = nullptr;
    // An aggregated object must hand its non-delegating unknown to the outer object.
    if (pUnkOuter && riid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    HRESULT hr = S_OK;
    CUnknown* object = m_pTemplate->CreateInstance(pUnkOuter, &hr);
    if (!object) return FAILED(hr) ? hr : E_OUTOFMEMORY;
    // An object can come back although a failure was reported through hr; no reference has been
    // taken here yet, so it is deleted directly.
    if (FAILED(hr)) {
        delete object;
        return hr;
    }
    // A temporary reference spans the query: on success the caller's own reference outlives the
    // release, on failure the release drops the one taken here.
    object->NonDelegatingAddRef();
    hr = object->NonDelegatingQueryInterface(riid, pv);
    object->NonDelegatingRelease();
    return hr;
}

STDMETHODIMP CClassFactory::LockServer(BOOL fLock) {
    if (fLock) {
        InterlockedIncrement(&g_serverLocks);
    } else {
        InterlockedDecrement(&g_serverLocks);
    }
    return S_OK;
}

STDAPI DllGetClassObject(REFCLSID rClsID, REFIID riid, void** pv) {
    if (!pv) return E_POINTER;
    *pv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    for (int i = 0; i < g_cTemplates; ++i) {
        if (!g_Templates[i].IsClassID(rClsID)) continue;
        auto* factory = new (std::nothrow) CClassFactory(&g_Templates[i]);
        if (!factory) return E_OUTOFMEMORY;
        // The count starts at zero, so this makes the caller the sole owner, and its Release
        // deletes the factory.
        factory->AddRef();
        *pv = static_cast<IClassFactory*>(factory);
        return S_OK;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() {
    return CUnknown::ObjectsActive() == 0 && g_serverLocks == 0 && g_factories == 0 ? S_OK
                                                                                    : S_FALSE;
}
