// A transform that changes each sample in its own buffer and passes that same sample on. The
// two pins carry one media type and one allocator, so upstream fills buffers downstream owns.
#pragma once

#include "dshow/transform_filter.h"

class CTransInPlaceFilter;

class CTransInPlaceInputPin : public CTransformInputPin {
  public:
    CTransInPlaceInputPin(LPCTSTR objectName, CTransInPlaceFilter* pFilter, HRESULT* phr,
                          LPCWSTR pName);

    // Upstream gets the downstream pin's allocator and requirements once the output is connected.
    STDMETHODIMP GetAllocator(IMemAllocator** ppAllocator) override;
    STDMETHODIMP GetAllocatorRequirements(ALLOCATOR_PROPERTIES* pProps) override;
    // Shares upstream's allocator downstream; read-only buffers of another allocator are refused
    // because the samples are changed in place and never copied.
    STDMETHODIMP NotifyAllocator(IMemAllocator* pAllocator, BOOL bReadOnly) override;

    // CheckInputType, and the downstream pin's QueryAccept while the output is connected.
    HRESULT CheckMediaType(const CMediaType* pmt) override;
    HRESULT GetMediaType(int iPosition, CMediaType* pMediaType) override;
    HRESULT CompleteConnect(IPin* pReceivePin) override;

  private:
    CTransInPlaceFilter* const m_pTIPFilter;
};

class CTransInPlaceOutputPin : public CTransformOutputPin {
  public:
    CTransInPlaceOutputPin(LPCTSTR objectName, CTransInPlaceFilter* pFilter, HRESULT* phr,
                           LPCWSTR pName);

    // Refused until the input is connected: the output offers the input's type.
    HRESULT CheckConnect(IPin* pPin) override;
    // CheckInputType, and the upstream pin's QueryAccept while the input is connected.
    HRESULT CheckMediaType(const CMediaType* pmt) override;
    HRESULT GetMediaType(int iPosition, CMediaType* pMediaType) override;
    HRESULT DecideAllocator(IMemInputPin* pPin, IMemAllocator** ppAlloc) override;

  private:
    CTransInPlaceFilter* const m_pTIPFilter;
};

class CTransInPlaceFilter : public CTransformFilter {
  public:
    CTransInPlaceFilter(LPCTSTR name, LPUNKNOWN pOuter, REFCLSID clsid, HRESULT* phr);

    // Changes the sample in place. S_OK delivers it, S_FALSE drops it, a failure is returned.
    virtual HRESULT Transform(IMediaSample* pSample) = 0;

    HRESULT CheckTransform(const CMediaType*, const CMediaType*) override { return S_OK; }
    HRESULT GetMediaType(int, CMediaType*) override { return E_UNEXPECTED; }
    HRESULT DecideBufferSize(IMemAllocator* pAlloc, ALLOCATOR_PROPERTIES* pProps) override;
    HRESULT Receive(IMediaSample* pSample) override;

    CTransInPlaceInputPin* InputPin() const {
        return static_cast<CTransInPlaceInputPin*>(m_pInput);
    }
    CTransInPlaceOutputPin* OutputPin() const {
        return static_cast<CTransInPlaceOutputPin*>(m_pOutput);
    }

  protected:
    HRESULT CreatePins() override;

  private:
    friend class CTransInPlaceInputPin;
    friend class CTransInPlaceOutputPin;

    // There is no copy path.
    HRESULT Transform(IMediaSample*, IMediaSample*) override { return E_UNEXPECTED; }
};
