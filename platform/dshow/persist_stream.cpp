/*
 * Stores a filter's settings as a fixed 24-byte text prefix holding the version, followed by
 * whatever WriteToStream emits, and reads them back in that order. Load parses the prefix first
 * and puts the version in mPS_dwFileVersion, so ReadFromStream can already branch on it. A read,
 * parse or write error ends the call before the next stage.
 */
#include "dshow/persist_stream.h"

#include <vfwmsgs.h>

#include <cwchar>

namespace {

// One UTF-16 unit; a short read is the end of the stream, whatever Read returned.
HRESULT ReadChar(IStream* stream, WCHAR* ch) {
    ULONG read = 0;
    const HRESULT hr = stream->Read(ch, sizeof(WCHAR), &read);
    if (FAILED(hr)) return hr;
    return read == sizeof(WCHAR) ? S_OK : VFW_E_INVALID_FILE_FORMAT;
}

bool IsPrefixEnd(WCHAR ch) {
    return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n' || ch == L'\0';
}

// Reads [-]digits and one separator; bounded by the stream's length, saturating the value.
HRESULT ReadVersion(IStream* stream, LONGLONG* version) {
    WCHAR ch = 0;
    HRESULT hr = ReadChar(stream, &ch);
    if (hr != S_OK) return hr;
    const bool negative = ch == L'-';
    if (negative && (hr = ReadChar(stream, &ch)) != S_OK) return hr;
    LONGLONG value = 0;
    while (ch >= L'0' && ch <= L'9') {
        // Once value reaches 0x7FFFFFFF, further digits are consumed but ignored, so a long run of
        // digits cannot overflow the LONGLONG.
        if (value < 0x7FFFFFFF) value = value * 10 + (ch - L'0');
        if ((hr = ReadChar(stream, &ch)) != S_OK) return hr;
    }
    if (!IsPrefixEnd(ch)) return VFW_E_INVALID_FILE_FORMAT;
    *version = negative ? -value : value;
    return S_OK;
}

}  // namespace

CPersistStream::CPersistStream(IUnknown*, HRESULT*) {}

STDMETHODIMP CPersistStream::IsDirty() { return m_bDirty ? S_OK : S_FALSE; }

HRESULT CPersistStream::SetDirty(BOOL bDirty) {
    m_bDirty = bDirty;
    return S_OK;
}

STDMETHODIMP CPersistStream::Load(IStream* pStm) {
    if (!pStm) return E_POINTER;
    LONGLONG version = 0;
    const HRESULT hr = ReadVersion(pStm, &version);
    if (hr != S_OK) return hr;
    // A negative number wraps back to the DWORD it came from: 0xFFFFFFFF is saved as
    // "-0000000001", read as -1 and stored as 0xFFFFFFFF.
    mPS_dwFileVersion = static_cast<DWORD>(version);
    return ReadFromStream(pStm);
}

STDMETHODIMP CPersistStream::Save(IStream* pStm, BOOL fClearDirty) {
    if (!pStm) return E_POINTER;
    // One unit longer than the prefix, because swprintf needs room for a terminator that is not
    // written to the stream.
    WCHAR prefix[kVersionPrefixBytes / sizeof(WCHAR) + 1];
    std::swprintf(prefix, sizeof(prefix) / sizeof(prefix[0]), L"%011d ",
                  static_cast<int>(GetSoftwareVersion()));
    ULONG written = 0;
    HRESULT hr = pStm->Write(prefix, kVersionPrefixBytes, &written);
    if (FAILED(hr)) return hr;
    if (written != kVersionPrefixBytes) return STG_E_MEDIUMFULL;
    hr = WriteToStream(pStm);
    if (FAILED(hr)) return hr;
    m_bDirty = fClearDirty ? FALSE : TRUE;
    return hr;
}

STDMETHODIMP CPersistStream::GetSizeMax(ULARGE_INTEGER* pcbSize) {
    if (!pcbSize) return E_POINTER;
    pcbSize->QuadPart = static_cast<DWORD>(SizeMax() + kVersionPrefixBytes);
    return S_OK;
}
