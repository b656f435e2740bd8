/*
 * Pins turn connection, type and streaming calls into calls on the filter's virtuals, combined
 * with the base pin's own step. A sample enters at the input pin, goes through Transform into a
 * buffer obtained from the output pin, and is delivered downstream before the call returns.
 * m_csFilter covers state changes and flushing, while m_csReceive covers samples and end of
 * stream. Where both are needed m_csFilter is taken first, so code running under m_csReceive must
 * not wait for m_csFilter.
 */
#include "dshow/transform_filter.h"

#include <new>

CTransformInputPin::CTransformInputPin(LPCTSTR objectName, CTransformFilter* pFilter, HRESULT* phr,
                                       LPCWSTR pName)
    : CBaseInputPin(objectName, pFilter, &pFilter->m_csFilter, phr, pName),
      m_pTransformFilter(pFilter) {}

// The filter can veto before the base looks at the peer. Only a failure code counts as a veto;
// S_FALSE lets the base check go ahead.
HRESULT CTransformInputPin::CheckConnect(IPin* pPin) {
    const HRESULT hr = m_pTransformFilter->CheckConnect(PINDIR_INPUT, pPin);
    return FAILED(hr) ? hr : CBaseInputPin::CheckConnect(pPin);
}

// The filter's result is ignored because the disconnection goes ahead whatever it answers.
HRESULT CTransformInputPin::BreakConnect() {
    m_pTransformFilter->BreakConnect(PINDIR_INPUT);
    return CBaseInputPin::BreakConnect();
}

HRESULT CTransformInputPin::CompleteConnect(IPin* pReceivePin) {
    const HRESULT hr = m_pTransformFilter->CompleteConnect(PINDIR_INPUT, pReceivePin);
    return FAILED(hr) ? hr : CBaseInputPin::CompleteConnect(pReceivePin);
}

// Any answer but S_OK from CheckInputType refuses the type, S_FALSE included. If the output is
// already connected, the new input type must also convert to the type in use there, because this
// call does not renegotiate the output.
HRESULT CTransformInputPin::CheckMediaType(const CMediaType* pmt) {
    HRESULT hr = m_pTransformFilter->CheckInputType(pmt);
    if (hr != S_OK) return hr;
    CTransformOutputPin* output = m_pTransformFilter->m_pOutput;
    if (output && output->IsConnected()) {
        hr = m_pTransformFilter->CheckTransform(pmt, &output->CurrentMediaType());
    }
    return hr;
}

// The base goes first, so the filter hears only of types the base pin has accepted.
HRESULT CTransformInputPin::SetMediaType(const CMediaType* pmt) {
    const HRESULT hr = CBaseInputPin::SetMediaType(pmt);
    return FAILED(hr) ? hr : m_pTransformFilter->SetMediaType(PINDIR_INPUT, pmt);
}

STDMETHODIMP CTransformInputPin::Receive(IMediaSample* pSample) {
    // Held through Transform and delivery, so Stop, which takes the same lock, waits for the
    // sample in progress.
    CAutoLock lock(&m_pTransformFilter->m_csReceive);
    const HRESULT hr = CBaseInputPin::Receive(pSample);
    // A result such as S_FALSE during a flush goes straight back upstream and the sample is not
    // transformed.
    return hr == S_OK ? m_pTransformFilter->Receive(pSample) : hr;
}

STDMETHODIMP CTransformInputPin::EndOfStream() {
    // The streaming lock keeps the end of stream behind a sample still being processed.
    CAutoLock lock(&m_pTransformFilter->m_csReceive);
    const HRESULT hr = CheckStreaming();
    return hr == S_OK ? m_pTransformFilter->EndOfStream() : hr;
}

STDMETHODIMP CTransformInputPin::BeginFlush() {
    // A Receive blocked downstream holds m_csReceive, so waiting for that lock here would stop the
    // flush from reaching the point that frees it.
    CAutoLock lock(&m_pTransformFilter->m_csFilter);
    CTransformOutputPin* output = m_pTransformFilter->m_pOutput;
    if (!IsConnected() || !output || !output->IsConnected()) return VFW_E_NOT_CONNECTED;
    // This pin starts refusing samples before downstream is told to flush, so no new sample slips
    // in between.
    const HRESULT hr = CBaseInputPin::BeginFlush();
    return FAILED(hr) ? hr : m_pTransformFilter->BeginFlush();
}

STDMETHODIMP CTransformInputPin::EndFlush() {
    CAutoLock lock(&m_pTransformFilter->m_csFilter);
    CTransformOutputPin* output = m_pTransformFilter->m_pOutput;
    if (!IsConnected() || !output || !output->IsConnected()) return VFW_E_NOT_CONNECTED;
    // The reverse of BeginFlush: downstream leaves the flush before this pin accepts samples
    // again.
    const HRESULT hr = m_pTransformFilter->EndFlush();
    return FAILED(hr) ? hr : CBaseInputPin::EndFlush();
}

STDMETHODIMP CTransformInputPin::NewSegment(REFERENCE_TIME tStart, REFERENCE_TIME tStop,
                                            double dRate) {
    CBasePin::NewSegment(tStart, tStop, dRate);
    return m_pTransformFilter->NewSegment(tStart, tStop, dRate);
}

// Reads m_pInput to build m_seeking, so the input pin must exist before this constructor runs.
CTransformOutputPin::CTransformOutputPin(LPCTSTR objectName, CTransformFilter* pFilter,
                                         HRESULT* phr, LPCWSTR pName)
    : CBaseOutputPin(objectName, pFilter, &pFilter->m_csFilter, phr, pName),
      m_pTransformFilter(pFilter),
      m_seeking(static_cast<IPin*>(this), pFilter->m_pInput) {}

STDMETHODIMP CTransformOutputPin::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (riid == IID_IMediaSeeking) return GetInterface(&m_seeking, ppv);
    return CBaseOutputPin::NonDelegatingQueryInterface(riid, ppv);
}

HRESULT CTransformOutputPin::CheckConnect(IPin* pPin) {
    const HRESULT hr = m_pTransformFilter->CheckConnect(PINDIR_OUTPUT, pPin);
    return FAILED(hr) ? hr : CBaseOutputPin::CheckConnect(pPin);
}

HRESULT CTransformOutputPin::BreakConnect() {
    m_pTransformFilter->BreakConnect(PINDIR_OUTPUT);
    return CBaseOutputPin::BreakConnect();
}

HRESULT CTransformOutputPin::CompleteConnect(IPin* pReceivePin) {
    const HRESULT hr = m_pTransformFilter->CompleteConnect(PINDIR_OUTPUT, pReceivePin);
    return FAILED(hr) ? hr : CBaseOutputPin::CompleteConnect(pReceivePin);
}

// An output type can only be judged against an input type, so every type is refused until the
// input is connected.
HRESULT CTransformOutputPin::CheckMediaType(const CMediaType* pmt) {
    CTransformInputPin* input = m_pTransformFilter->m_pInput;
    if (!input->IsConnected()) return E_INVALIDARG;
    return m_pTransformFilter->CheckTransform(&input->CurrentMediaType(), pmt);
}

HRESULT CTransformOutputPin::SetMediaType(const CMediaType* pmt) {
    const HRESULT hr = CBaseOutputPin::SetMediaType(pmt);
    return FAILED(hr) ? hr : m_pTransformFilter->SetMediaType(PINDIR_OUTPUT, pmt);
}

HRESULT CTransformOutputPin::GetMediaType(int iPosition, CMediaType* pMediaType) {
    if (!m_pTransformFilter->m_pInput->IsConnected()) return VFW_E_NOT_CONNECTED;
    return m_pTransformFilter->GetMediaType(iPosition, pMediaType);
}

HRESULT CTransformOutputPin::DecideBufferSize(IMemAllocator* pAlloc, ALLOCATOR_PROPERTIES* pProps) {
    return m_pTransformFilter->DecideBufferSize(pAlloc, pProps);
}

// The base is built before m_csFilter, so only the lock's address may be used at this point. No
// pins exist yet; GetPin makes them.
CTransformFilter::CTransformFilter(LPCTSTR name, LPUNKNOWN pOuter, REFCLSID clsid, HRESULT* phr)
    : CBaseFilter(name, pOuter, &m_csFilter, clsid, phr) {}

CTransformFilter::~CTransformFilter() {
    // The output goes first because its m_seeking was given the input pin. Both pointers are null
    // if GetPin was never called, and deleting null does nothing.
    delete m_pOutput;
    delete m_pInput;
}

// Both constructors report through the same hr. On failure a pin may already be set, and GetPin
// deletes whatever was made.
HRESULT CTransformFilter::CreatePins() {
    HRESULT hr = S_OK;
    m_pInput = new (std::nothrow) CTransformInputPin(L"Transform input pin", this, &hr, L"Input");
    if (!m_pInput) return E_OUTOFMEMORY;
    m_pOutput =
        new (std::nothrow) CTransformOutputPin(L"Transform output pin", this, &hr, L"Output");
    return m_pOutput ? hr : E_OUTOFMEMORY;
}

CBasePin* CTransformFilter::GetPin(int n) {
    // Pins are made on first use: their constructors may call virtuals of the derived filter.
    if (!m_pInput || !m_pOutput) {
        CAutoLock lock(&m_csFilter);
        // Tested again because another thread may have made the pins while this one waited for the
        // lock. After a failure both pointers are null, so the next call tries again.
        if (!m_pInput && !m_pOutput && FAILED(CreatePins())) {
            delete m_pInput;
            delete m_pOutput;
            m_pInput = nullptr;
            m_pOutput = nullptr;
        }
    }
    if (n == 0) return m_pInput;
    if (n == 1) return m_pOutput;
    return nullptr;
}

STDMETHODIMP CTransformFilter::Pause() {
    CAutoLock lock(&m_csFilter);
    if (m_State == State_Paused) return S_OK;
    // With nothing upstream, tell downstream at once that no data will come.
    if ((!m_pInput || !m_pInput->IsConnected()) && m_pOutput && m_pOutput->IsConnected() &&
        !m_bEOSDelivered) {
        m_pOutput->DeliverEndOfStream();
        // Limits the notice to one per run; Stop clears the flag.
        m_bEOSDelivered = TRUE;
    }
    if (m_State == State_Stopped) {
        // Keeps samples out until StartStreaming has finished. If it fails, the base Pause is not
        // reached and the filter stays stopped.
        CAutoLock receiving(&m_csReceive);
        const HRESULT hr = StartStreaming();
        if (FAILED(hr)) return hr;
    }
    return CBaseFilter::Pause();
}

STDMETHODIMP CTransformFilter::Stop() {
    CAutoLock lock(&m_csFilter);
    if (m_State == State_Stopped) return S_OK;
    // Decommitting the input first releases an upstream thread waiting for a buffer.
    if (m_pInput && m_pInput->IsConnected()) m_pInput->Inactive();
    HRESULT hr;
    {
        // Waits for a Receive in progress to return, so StopStreaming cannot release anything
        // Transform is still using.
        CAutoLock receiving(&m_csReceive);
        if (m_pOutput && m_pOutput->IsConnected()) m_pOutput->Inactive();
        hr = StopStreaming();
    }
    // The filter counts as stopped even when StopStreaming fails; the failure is only reported.
    m_State = State_Stopped;
    m_bEOSDelivered = FALSE;
    return hr;
}

HRESULT CTransformFilter::Receive(IMediaSample* pSample) {
    IMediaSample* output = nullptr;
    // May block until downstream frees a buffer, which is why a flush or stop has to be able to
    // release it.
    HRESULT hr = m_pOutput->GetDeliveryBuffer(&output, nullptr, nullptr, 0);
    if (FAILED(hr)) return hr;
    REFERENCE_TIME start = 0;
    REFERENCE_TIME end = 0;
    if (SUCCEEDED(pSample->GetTime(&start, &end))) output->SetTime(&start, &end);
    // Allocators reuse buffers, so each flag is written whether set or not; otherwise one from an
    // earlier sample could remain.
    output->SetSyncPoint(pSample->IsSyncPoint() == S_OK);
    output->SetDiscontinuity(pSample->IsDiscontinuity() == S_OK);
    output->SetPreroll(pSample->IsPreroll() == S_OK);
    hr = Transform(pSample, output);
    if (hr == S_OK) {
        hr = m_pOutput->Deliver(output);
    } else if (hr == S_FALSE) {
        hr = S_OK;  // the transform chose to drop this sample
    }
    // Drops only the reference from GetDeliveryBuffer, on every path; a downstream filter that
    // keeps the sample holds its own.
    output->Release();
    return hr;
}

HRESULT CTransformFilter::EndOfStream() { return m_pOutput->DeliverEndOfStream(); }

// Only relays the flush, so a derived filter that queues samples must override this to discard
// them.
HRESULT CTransformFilter::BeginFlush() { return m_pOutput->DeliverBeginFlush(); }

HRESULT CTransformFilter::EndFlush() { return m_pOutput->DeliverEndFlush(); }

HRESULT CTransformFilter::NewSegment(REFERENCE_TIME tStart, REFERENCE_TIME tStop, double dRate) {
    return m_pOutput->DeliverNewSegment(tStart, tStop, dRate);
}
