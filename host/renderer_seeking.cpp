/*
 * Answers seeking queries for a renderer that cannot seek: media time is the one format, the rate
 * is fixed at 1.0, and progress comes from RenderedTime in the derived class. Nothing is stored
 * here, so the setters merely accept requests that match this fixed behaviour and refuse others.
 * Null pointers are turned away with E_POINTER, except in SetPositions, where `current` may be
 * null if no move is asked for.
 */
#include "renderer_seeking.h"

namespace {

bool IsMediaTime(const GUID* format) {
    return format != nullptr && *format == TIME_FORMAT_MEDIA_TIME;
}

}  // namespace

STDMETHODIMP RendererSeeking::GetCapabilities(DWORD* capabilities) {
    if (capabilities == nullptr) return E_POINTER;
    *capabilities = 0;
    return S_OK;
}

// The argument works both ways: the wanted bits come in and the available ones go out. It must
// therefore be read before it is cleared. Asking for nothing succeeds, and asking for any bit
// fails.
STDMETHODIMP RendererSeeking::CheckCapabilities(DWORD* capabilities) {
    if (capabilities == nullptr) return E_POINTER;
    const bool asked = *capabilities != 0;
    *capabilities = 0;
    return asked ? E_FAIL : S_OK;
}

STDMETHODIMP RendererSeeking::IsFormatSupported(const GUID* format) {
    if (format == nullptr) return E_POINTER;
    // S_FALSE also passes SUCCEEDED, so a caller has to compare with S_OK to tell the answers
    // apart.
    return IsMediaTime(format) ? S_OK : S_FALSE;
}

STDMETHODIMP RendererSeeking::QueryPreferredFormat(GUID* format) { return GetTimeFormat(format); }

STDMETHODIMP RendererSeeking::GetTimeFormat(GUID* format) {
    if (format == nullptr) return E_POINTER;
    *format = TIME_FORMAT_MEDIA_TIME;
    return S_OK;
}

STDMETHODIMP RendererSeeking::IsUsingTimeFormat(const GUID* format) {
    if (format == nullptr) return E_POINTER;
    return IsMediaTime(format) ? S_OK : S_FALSE;
}

STDMETHODIMP RendererSeeking::SetTimeFormat(const GUID* format) {
    if (format == nullptr) return E_POINTER;
    return IsMediaTime(format) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP RendererSeeking::GetDuration(LONGLONG* duration) {
    if (duration == nullptr) return E_POINTER;
    return E_NOTIMPL;
}

STDMETHODIMP RendererSeeking::GetStopPosition(LONGLONG* stop) {
    if (stop == nullptr) return E_POINTER;
    return E_NOTIMPL;
}

STDMETHODIMP RendererSeeking::GetCurrentPosition(LONGLONG* current) {
    if (current == nullptr) return E_POINTER;
    *current = RenderedTime();
    return S_OK;
}

// Both sides can only be media time, so conversion is a plain copy: 10000000, one second in 100 ns
// units, stays 10000000. `target` is left alone when a format is refused.
STDMETHODIMP RendererSeeking::ConvertTimeFormat(LONGLONG* target, const GUID* target_format,
                                                LONGLONG source, const GUID* source_format) {
    if (target == nullptr) return E_POINTER;
    // A null format means the current one, which is always media time.
    const bool target_ok = target_format == nullptr || IsMediaTime(target_format);
    const bool source_ok = source_format == nullptr || IsMediaTime(source_format);
    if (!target_ok || !source_ok) return E_INVALIDARG;
    *target = source;
    return S_OK;
}

STDMETHODIMP RendererSeeking::SetPositions(LONGLONG* current, DWORD current_flags, LONGLONG*,
                                           DWORD stop_flags) {
    // The mask keeps the positioning mode and drops modifiers such as AM_SEEKING_ReturnTime, which
    // would otherwise spoil the comparisons below.
    const DWORD current_mode = current_flags & AM_SEEKING_PositioningBitsMask;
    const DWORD stop_mode = stop_flags & AM_SEEKING_PositioningBitsMask;
    // The graph rewinds every seeking filter to 0 on Stop; that is where this renderer always
    // starts, so it is the one request that can be honoured.
    const bool rewind =
        current_mode == AM_SEEKING_AbsolutePositioning && current != nullptr && *current == 0;
    // An absolute move to 0 with no stop change returns S_OK; a move to 5000000, a relative move
    // or any stop request returns E_NOTIMPL.
    if ((current_mode != AM_SEEKING_NoPositioning && !rewind) ||
        stop_mode != AM_SEEKING_NoPositioning) {
        return E_NOTIMPL;
    }
    return S_OK;
}

STDMETHODIMP RendererSeeking::GetPositions(LONGLONG* current, LONGLONG* stop) {
    if (current == nullptr || stop == nullptr) return E_POINTER;
    return E_NOTIMPL;
}

// The range starts at 0 and its end grows as samples are rendered.
STDMETHODIMP RendererSeeking::GetAvailable(LONGLONG* earliest, LONGLONG* latest) {
    if (earliest == nullptr || latest == nullptr) return E_POINTER;
    *earliest = 0;
    *latest = RenderedTime();
    return S_OK;
}

// An exact comparison is enough, as 1.0 has an exact double representation.
STDMETHODIMP RendererSeeking::SetRate(double rate) { return rate == 1.0 ? S_OK : E_NOTIMPL; }

STDMETHODIMP RendererSeeking::GetRate(double* rate) {
    if (rate == nullptr) return E_POINTER;
    *rate = 1.0;
    return S_OK;
}

STDMETHODIMP RendererSeeking::GetPreroll(LONGLONG* preroll) {
    if (preroll == nullptr) return E_POINTER;
    *preroll = 0;
    return S_OK;
}
