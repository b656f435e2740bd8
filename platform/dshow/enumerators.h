// IEnumPins over a filter's pins and IEnumMediaTypes over a pin's preferred types. Each holds a
// reference on the filter so the pins it hands out stay valid.
#pragma once

#include <strmif.h>
#include <windows.h>

#include "dshow/unknown.h"

class CBaseFilter;
class CBasePin;

class CEnumPins : public CUnknown, public IEnumPins {
  public:
    explicit CEnumPins(CBaseFilter* pFilter, ULONG position = 0);
    ~CEnumPins() override;

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override;

    STDMETHODIMP Next(ULONG cPins, IPin** ppPins, ULONG* pcFetched) override;
    STDMETHODIMP Skip(ULONG cPins) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumPins** ppEnum) override;

  private:
    CBaseFilter* const m_pFilter;
    ULONG m_Position;
};

class CEnumMediaTypes : public CUnknown, public IEnumMediaTypes {
  public:
    explicit CEnumMediaTypes(CBasePin* pPin, ULONG position = 0);
    ~CEnumMediaTypes() override;

    DECLARE_IUNKNOWN
    STDMETHODIMP NonDelegatingQueryInterface(REFIID riid, void** ppv) override;

    STDMETHODIMP Next(ULONG cMediaTypes, AM_MEDIA_TYPE** ppMediaTypes, ULONG* pcFetched) override;
    STDMETHODIMP Skip(ULONG cMediaTypes) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumMediaTypes** ppEnum) override;

  private:
    CBasePin* const m_pPin;
    ULONG m_Position;
};
