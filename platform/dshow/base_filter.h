// The filter object every filter derives from: IBaseFilter and IMediaFilter state handling
// over its pins, the graph link, event notification and self-registration (IAMovieSetup).
#pragma once

#include <strmif.h>
#include <uuids.h>
#include <vfwmsgs.h>
#include <windows.h>

#include "dshow/crit_sec.h"
#include "dshow/setup.h"
#include "dshow/unknown.h"

class CBasePin;

class CBaseFilter : public CUnknown, public IBaseFilter, public IAMovieSetup {
  public:
    // pLock guards the filter state; the derived class owns it and it outlives the filter.
    CBaseFilter(LPCTSTR name, LPUNKNOWN pOuter, CCritSec* pLock, REFCLSID clsid,
                HRESULT* phr = nullptr);
    ~CBaseFilter() override;

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override;

    // IPersist
    STDMETHODIMP GetClassID(CLSID* pClsID) override;

    // IMediaFilter
    STDMETHODIMP GetState(DWORD dwMilliSecsTimeout, FILTER_STATE* State) override;
    STDMETHODIMP SetSyncSource(IReferenceClock* pClock) override;
    STDMETHODIMP GetSyncSource(IReferenceClock** pClock) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME tStart) override;

    // IBaseFilter
    STDMETHODIMP EnumPins(IEnumPins** ppEnum) override;
    STDMETHODIMP FindPin(LPCWSTR Id, IPin** ppPin) override;
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* pInfo) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph* pGraph, LPCWSTR pName) override;
    STDMETHODIMP QueryVendorInfo(LPWSTR* pVendorInfo) override;

    // IAMovieSetup, driven by GetSetupData through the legacy filter mapper.
    STDMETHODIMP Register() override;
    STDMETHODIMP Unregister() override;
    virtual const AMOVIESETUP_FILTER* GetSetupData() { return nullptr; }

    virtual int GetPinCount() = 0;
    // Borrowed pointer, no reference added; null when n is out of range.
    virtual CBasePin* GetPin(int n) = 0;

    // Sends an event to the graph's IMediaEventSink; EC_COMPLETE carries this filter.
    HRESULT NotifyEvent(long EventCode, LONG_PTR EventParam1, LONG_PTR EventParam2);

    // Asks the graph to reconnect pin, with pmt or (null) by negotiation.
    HRESULT ReconnectPin(IPin* pin, const AM_MEDIA_TYPE* pmt);

    BOOL IsActive();
    BOOL IsStopped();
    IFilterGraph* GetFilterGraph() const { return m_pGraph; }
    FILTER_STATE State() const { return m_State; }

  protected:
    FILTER_STATE m_State = State_Stopped;
    IReferenceClock* m_pClock = nullptr;
    REFERENCE_TIME m_tStart = 0;
    CLSID m_clsid;
    CCritSec* m_pLock;
    WCHAR* m_pName = nullptr;
    // Weak: the graph holds the filter, not the other way round.
    IFilterGraph* m_pGraph = nullptr;
};
