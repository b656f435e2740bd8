/*
 * Moves a filter's connected pins between the stopped, paused and running states, and ties the
 * filter to its graph, clock and registration. State changes walk the pins through GetPinCount and
 * GetPin, which the derived class supplies. Going from stopped to running passes through Pause, so
 * a pin sees Active before Run. Run calls Pause with the filter lock already held, so that lock
 * must be re-entrant. The clock and the name copy are owned here, while the graph pointer carries
 * no reference.
 */
#include "dshow/base_filter.h"

#include <control.h>
#include <evcode.h>

#include <cwchar>
#include <new>

#include "dshow/base_pin.h"
#include "dshow/enumerators.h"

namespace {

// The legacy mapper reports a filter or pin that is not there as a missing registry entry.
bool IsNotRegistered(HRESULT hr) {
    return hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) ||
           hr == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

HRESULT CreateFilterMapper(IFilterMapper** mapper) {
    return CoCreateInstance(CLSID_FilterMapper, nullptr, CLSCTX_INPROC_SERVER, IID_IFilterMapper,
                            reinterpret_cast<void**>(mapper));
}

// The filter itself must already be registered. Each pin goes in before its types, because a type
// is filed under the filter's class and the pin's name. The first failure ends the walk and leaves
// the entries made so far.
HRESULT RegisterPins(IFilterMapper* mapper, const AMOVIESETUP_FILTER& setup) {
    for (UINT p = 0; p < setup.nPins; ++p) {
        const AMOVIESETUP_PIN& pin = setup.lpPin[p];
        HRESULT hr = mapper->RegisterPin(
            *setup.clsID, pin.strName, pin.bRendered, pin.bOutput, pin.bZero, pin.bMany,
            pin.clsConnectsToFilter ? *pin.clsConnectsToFilter : CLSID_NULL, pin.strConnectsToPin);
        if (FAILED(hr)) return hr;
        for (UINT t = 0; t < pin.nMediaTypes; ++t) {
            const AMOVIESETUP_MEDIATYPE& type = pin.lpMediaType[t];
            hr = mapper->RegisterPinType(*setup.clsID, pin.strName,
                                         type.clsMajorType ? *type.clsMajorType : GUID_NULL,
                                         type.clsMinorType ? *type.clsMinorType : GUID_NULL);
            if (FAILED(hr)) return hr;
        }
    }
    return S_OK;
}

}  // namespace

CBaseFilter::CBaseFilter(LPCTSTR name, LPUNKNOWN pOuter, CCritSec* pLock, REFCLSID clsid,
                         HRESULT* phr)
    : CUnknown(name, pOuter, phr), m_clsid(clsid), m_pLock(pLock) {}

// The graph pointer is not released, since JoinFilterGraph took no reference on it.
CBaseFilter::~CBaseFilter() {
    delete[] m_pName;
    if (m_pClock) m_pClock->Release();
}

STDMETHODIMP CBaseFilter::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IBaseFilter) return GetInterface(static_cast<IBaseFilter*>(this), ppv);
    if (riid == IID_IMediaFilter) return GetInterface(static_cast<IMediaFilter*>(this), ppv);
    if (riid == IID_IPersist) return GetInterface(static_cast<IPersist*>(this), ppv);
    if (riid == IID_IAMovieSetup) return GetInterface(static_cast<IAMovieSetup*>(this), ppv);
    return CUnknown::NonDelegatingQueryInterface(riid, ppv);
}

STDMETHODIMP CBaseFilter::GetClassID(CLSID* pClsID) {
    if (!pClsID) return E_POINTER;
    *pClsID = m_clsid;
    return S_OK;
}

// The timeout is ignored: the state changes here finish inside Stop, Pause and Run, so there is no
// pending transition to wait for.
STDMETHODIMP CBaseFilter::GetState(DWORD, FILTER_STATE* State) {
    if (!State) return E_POINTER;
    *State = m_State;
    return S_OK;
}

STDMETHODIMP CBaseFilter::SetSyncSource(IReferenceClock* pClock) {
    CAutoLock lock(m_pLock);
    // The new clock gains its reference before the old one loses its own, so setting the same
    // clock again cannot destroy it in between.
    if (pClock) pClock->AddRef();
    if (m_pClock) m_pClock->Release();
    m_pClock = pClock;
    return S_OK;
}

// With no clock set this still succeeds and hands back null. Otherwise the caller must release the
// clock.
STDMETHODIMP CBaseFilter::GetSyncSource(IReferenceClock** pClock) {
    if (!pClock) return E_POINTER;
    CAutoLock lock(m_pLock);
    *pClock = m_pClock;
    if (m_pClock) m_pClock->AddRef();
    return S_OK;
}

STDMETHODIMP CBaseFilter::Stop() {
    CAutoLock lock(m_pLock);
    HRESULT result = S_OK;
    if (m_State != State_Stopped) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Inactive();
                // Only the first failure is kept, and the walk goes on so that the remaining pins
                // are stopped too. If the first of two pins fails, the second still gets Inactive
                // and the caller gets the first pin's error.
                if (FAILED(hr) && SUCCEEDED(result)) result = hr;
            }
        }
    }
    m_State = State_Stopped;
    return result;
}

// Only a stopped filter activates its pins; going from running to paused changes the state and
// calls no pin. A pin that fails ends the walk with the state still stopped.
STDMETHODIMP CBaseFilter::Pause() {
    CAutoLock lock(m_pLock);
    if (m_State == State_Stopped) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Active();
                if (FAILED(hr)) return hr;
            }
        }
    }
    m_State = State_Paused;
    return S_OK;
}

// On a filter that is already running this only stores the new start time. If a pin refuses to
// run, the state stays paused, because it becomes running only after the whole walk.
STDMETHODIMP CBaseFilter::Run(REFERENCE_TIME tStart) {
    CAutoLock lock(m_pLock);
    m_tStart = tStart;
    if (m_State == State_Stopped) {
        const HRESULT hr = Pause();
        if (FAILED(hr)) return hr;
    }
    if (m_State != State_Running) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Run(tStart);
                if (FAILED(hr)) return hr;
            }
        }
    }
    m_State = State_Running;
    return S_OK;
}

STDMETHODIMP CBaseFilter::EnumPins(IEnumPins** ppEnum) {
    if (!ppEnum) return E_POINTER;
    auto* enumerator = new (std::nothrow) CEnumPins(this);
    *ppEnum = enumerator;
    if (!enumerator) return E_OUTOFMEMORY;
    enumerator->AddRef();
    return S_OK;
}

STDMETHODIMP CBaseFilter::FindPin(LPCWSTR Id, IPin** ppPin) {
    if (!Id || !ppPin) return E_POINTER;
    CAutoLock lock(m_pLock);
    for (int i = 0; i < GetPinCount(); ++i) {
        CBasePin* pin = GetPin(i);
        // The id is compared with the pin's name, case included; the first match in GetPin order
        // wins.
        if (pin && std::wcscmp(pin->Name(), Id) == 0) {
            return GetInterface(static_cast<IPin*>(pin), reinterpret_cast<void**>(ppPin));
        }
    }
    *ppPin = nullptr;
    return VFW_E_NOT_FOUND;
}

STDMETHODIMP CBaseFilter::QueryFilterInfo(FILTER_INFO* pInfo) {
    if (!pInfo) return E_POINTER;
    CAutoLock lock(m_pLock);
    pInfo->achName[0] = L'\0';
    if (m_pName) {
        // wcsncpy writes no terminator when the name fills the space, hence the explicit one.
        // MAX_FILTER_NAME is 128, so a name of 200 characters is cut to its first 127.
        std::wcsncpy(pInfo->achName, m_pName, MAX_FILTER_NAME - 1);
        pInfo->achName[MAX_FILTER_NAME - 1] = L'\0';
    }
    pInfo->pGraph = m_pGraph;
    // This reference belongs to the caller, who must release pGraph.
    if (m_pGraph) m_pGraph->AddRef();
    return S_OK;
}

STDMETHODIMP CBaseFilter::JoinFilterGraph(IFilterGraph* pGraph, LPCWSTR pName) {
    CAutoLock lock(m_pLock);
    // The copy is made before any member changes, so running out of memory leaves the old name and
    // graph in place. A null name clears the stored one.
    WCHAR* name = nullptr;
    if (pName) {
        const size_t length = std::wcslen(pName) + 1;
        name = new (std::nothrow) WCHAR[length];
        if (!name) return E_OUTOFMEMORY;
        std::wmemcpy(name, pName, length);
    }
    delete[] m_pName;
    m_pName = name;
    m_pGraph = pGraph;
    return S_OK;
}

STDMETHODIMP CBaseFilter::QueryVendorInfo(LPWSTR*) { return E_NOTIMPL; }

// A filter without setup data has nothing to register and answers S_FALSE, which is still a
// success code.
STDMETHODIMP CBaseFilter::Register() {
    const AMOVIESETUP_FILTER* setup = GetSetupData();
    if (!setup) return S_FALSE;
    IFilterMapper* mapper = nullptr;
    HRESULT hr = CreateFilterMapper(&mapper);
    if (FAILED(hr)) return hr;
    hr = mapper->RegisterFilter(*setup->clsID, setup->strName, setup->dwMerit);
    if (SUCCEEDED(hr)) hr = RegisterPins(mapper, *setup);
    mapper->Release();
    return hr;
}

STDMETHODIMP CBaseFilter::Unregister() {
    const AMOVIESETUP_FILTER* setup = GetSetupData();
    if (!setup) return S_FALSE;
    IFilterMapper* mapper = nullptr;
    HRESULT hr = CreateFilterMapper(&mapper);
    if (FAILED(hr)) return hr;
    hr = mapper->UnregisterFilter(*setup->clsID);
    mapper->Release();
    // An entry that is already gone counts as success, so unregistering twice does not fail.
    return IsNotRegistered(hr) ? S_OK : hr;
}

HRESULT CBaseFilter::NotifyEvent(long EventCode, LONG_PTR EventParam1, LONG_PTR EventParam2) {
    IFilterGraph* graph = m_pGraph;
    if (!graph) return E_NOTIMPL;
    IMediaEventSink* sink = nullptr;
    HRESULT hr = graph->QueryInterface(IID_IMediaEventSink, reinterpret_cast<void**>(&sink));
    if (FAILED(hr)) return hr;
    // For EC_COMPLETE the caller's second parameter is overwritten; other events pass both
    // parameters through unchanged.
    if (EventCode == EC_COMPLETE)
        EventParam2 = reinterpret_cast<LONG_PTR>(static_cast<IBaseFilter*>(this));
    hr = sink->Notify(EventCode, EventParam1, EventParam2);
    sink->Release();
    return hr;
}

HRESULT CBaseFilter::ReconnectPin(IPin* pin, const AM_MEDIA_TYPE* pmt) {
    if (!m_pGraph) return E_NOINTERFACE;
    IFilterGraph2* graph = nullptr;
    if (SUCCEEDED(m_pGraph->QueryInterface(IID_IFilterGraph2, reinterpret_cast<void**>(&graph)))) {
        const HRESULT hr = graph->ReconnectEx(pin, pmt);
        graph->Release();
        return hr;
    }
    // The older Reconnect takes no media type. A request for a particular type therefore fails
    // here instead of reconnecting with some other one.
    return pmt ? E_NOINTERFACE : m_pGraph->Reconnect(pin);
}

BOOL CBaseFilter::IsActive() {
    CAutoLock lock(m_pLock);
    return m_State != State_Stopped;
}

BOOL CBaseFilter::IsStopped() { return m_State == State_Stopped; }
