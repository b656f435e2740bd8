/*
 * Answers IMediaSeeking calls by passing them to the pin connected to the filter's input, looked
 * up afresh each time. A method wraps its arguments in a lambda for Forward, which obtains the
 * upstream interface, runs the lambda and releases the interface. No position, rate or format is
 * stored here, so a new connection on the input needs no update. References taken through this
 * interface count on the owner.
 */
#include "dshow/seeking_pass_through.h"

#include "dshow/base_pin.h"

// Gives VFW_E_NOT_CONNECTED without an upstream pin and E_NOTIMPL when that pin has no
// IMediaSeeking; otherwise the upstream result comes back unchanged. Only the reference from
// QueryInterface is released, not the pin pointer. The lambda runs before Forward returns, which
// keeps its by-reference captures valid.
template <typename Call>
HRESULT CSeekingPassThru::Forward(Call call) {
    IPin* upstream = m_input->GetConnected();
    if (!upstream) return VFW_E_NOT_CONNECTED;
    IMediaSeeking* seeking = nullptr;
    if (FAILED(upstream->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking)))) {
        return E_NOTIMPL;
    }
    const HRESULT hr = call(seeking);
    seeking->Release();
    return hr;
}

// Keeps COM identity: an interface asked for here comes from the owner, so both present themselves
// as one object.
STDMETHODIMP CSeekingPassThru::QueryInterface(REFIID riid, void** ppv) {
    return m_owner->QueryInterface(riid, ppv);
}
STDMETHODIMP_(ULONG) CSeekingPassThru::AddRef() { return m_owner->AddRef(); }
STDMETHODIMP_(ULONG) CSeekingPassThru::Release() { return m_owner->Release(); }

STDMETHODIMP CSeekingPassThru::GetCapabilities(DWORD* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetCapabilities(p); });
}
STDMETHODIMP CSeekingPassThru::CheckCapabilities(DWORD* p) {
    return Forward([&](IMediaSeeking* s) { return s->CheckCapabilities(p); });
}
STDMETHODIMP CSeekingPassThru::IsFormatSupported(const GUID* p) {
    return Forward([&](IMediaSeeking* s) { return s->IsFormatSupported(p); });
}
STDMETHODIMP CSeekingPassThru::QueryPreferredFormat(GUID* p) {
    return Forward([&](IMediaSeeking* s) { return s->QueryPreferredFormat(p); });
}
STDMETHODIMP CSeekingPassThru::GetTimeFormat(GUID* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetTimeFormat(p); });
}
STDMETHODIMP CSeekingPassThru::IsUsingTimeFormat(const GUID* p) {
    return Forward([&](IMediaSeeking* s) { return s->IsUsingTimeFormat(p); });
}
STDMETHODIMP CSeekingPassThru::SetTimeFormat(const GUID* p) {
    return Forward([&](IMediaSeeking* s) { return s->SetTimeFormat(p); });
}
STDMETHODIMP CSeekingPassThru::GetDuration(LONGLONG* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetDuration(p); });
}
STDMETHODIMP CSeekingPassThru::GetStopPosition(LONGLONG* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetStopPosition(p); });
}
STDMETHODIMP CSeekingPassThru::GetCurrentPosition(LONGLONG* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetCurrentPosition(p); });
}
STDMETHODIMP CSeekingPassThru::ConvertTimeFormat(LONGLONG* pTarget, const GUID* pTargetFormat,
                                                 LONGLONG Source, const GUID* pSourceFormat) {
    return Forward([&](IMediaSeeking* s) {
        return s->ConvertTimeFormat(pTarget, pTargetFormat, Source, pSourceFormat);
    });
}
// Both pointers go on as given, so a position that upstream writes back lands in the caller's
// variables.
STDMETHODIMP CSeekingPassThru::SetPositions(LONGLONG* pCurrent, DWORD dwCurrentFlags,
                                            LONGLONG* pStop, DWORD dwStopFlags) {
    return Forward([&](IMediaSeeking* s) {
        return s->SetPositions(pCurrent, dwCurrentFlags, pStop, dwStopFlags);
    });
}
STDMETHODIMP CSeekingPassThru::GetPositions(LONGLONG* pCurrent, LONGLONG* pStop) {
    return Forward([&](IMediaSeeking* s) { return s->GetPositions(pCurrent, pStop); });
}
STDMETHODIMP CSeekingPassThru::GetAvailable(LONGLONG* pEarliest, LONGLONG* pLatest) {
    return Forward([&](IMediaSeeking* s) { return s->GetAvailable(pEarliest, pLatest); });
}
// The rate goes to the upstream pin only; nothing here tells the filter itself about it.
STDMETHODIMP CSeekingPassThru::SetRate(double dRate) {
    return Forward([&](IMediaSeeking* s) { return s->SetRate(dRate); });
}
STDMETHODIMP CSeekingPassThru::GetRate(double* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetRate(p); });
}
STDMETHODIMP CSeekingPassThru::GetPreroll(LONGLONG* p) {
    return Forward([&](IMediaSeeking* s) { return s->GetPreroll(p); });
}
