/*
 * Manages the memory behind AM_MEDIA_TYPE: the format block and the optional pUnk reference. The
 * free functions work on plain structures, freeing or deep-copying them with the COM task
 * allocator, and CMediaType builds its constructors, assignment and destructor on them. Its
 * whole-type copies go through Set, which frees the old contents before CopyMediaType fills in the
 * new.
 */
#include "dshow/media_type.h"

#include <cstring>

void FreeMediaType(AM_MEDIA_TYPE& type) {
    if (type.cbFormat != 0 || type.pbFormat) CoTaskMemFree(type.pbFormat);
    type.cbFormat = 0;
    type.pbFormat = nullptr;
    if (type.pUnk) {
        type.pUnk->Release();
        type.pUnk = nullptr;
    }
}

void DeleteMediaType(AM_MEDIA_TYPE* type) {
    if (!type) return;
    FreeMediaType(*type);
    CoTaskMemFree(type);
}

HRESULT CopyMediaType(AM_MEDIA_TYPE* target, const AM_MEDIA_TYPE* source) {
    if (!target || !source) return E_POINTER;
    *target = *source;
    // The structure assignment copied raw pointers, so the target still shares the source's format
    // block and pUnk until they are replaced or referenced below. What the target held before is
    // overwritten, not freed.
    if (source->cbFormat != 0 && source->pbFormat) {
        target->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(source->cbFormat));
        if (!target->pbFormat) {
            target->cbFormat = 0;
            // No reference was taken on pUnk yet, so it is cleared; freeing the target would
            // otherwise release the source's reference.
            target->pUnk = nullptr;
            return E_OUTOFMEMORY;
        }
        std::memcpy(target->pbFormat, source->pbFormat, source->cbFormat);
    } else {
        target->cbFormat = 0;
        target->pbFormat = nullptr;
    }
    if (target->pUnk) target->pUnk->AddRef();
    return S_OK;
}

AM_MEDIA_TYPE* CreateMediaType(const AM_MEDIA_TYPE* source) {
    auto* type = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
    if (!type) return nullptr;
    if (FAILED(CopyMediaType(type, source))) {
        CoTaskMemFree(type);
        return nullptr;
    }
    return type;
}

// The base is zeroed first because InitMediaType frees the format and pUnk, which must not be
// stray pointers.
CMediaType::CMediaType() : AM_MEDIA_TYPE() { InitMediaType(); }

CMediaType::CMediaType(const GUID* type) : CMediaType() { majortype = *type; }

CMediaType::CMediaType(const AM_MEDIA_TYPE& type, HRESULT* phr) : CMediaType() {
    const HRESULT hr = Set(type);
    if (phr && FAILED(hr)) *phr = hr;
}

CMediaType::CMediaType(const CMediaType& type, HRESULT* phr)
    : CMediaType(static_cast<const AM_MEDIA_TYPE&>(type), phr) {}

CMediaType::~CMediaType() { FreeMediaType(*this); }

CMediaType& CMediaType::operator=(const CMediaType& type) {
    Set(type);
    return *this;
}

CMediaType& CMediaType::operator=(const AM_MEDIA_TYPE& type) {
    Set(type);
    return *this;
}

HRESULT CMediaType::Set(const CMediaType& type) {
    return Set(static_cast<const AM_MEDIA_TYPE&>(type));
}

HRESULT CMediaType::Set(const AM_MEDIA_TYPE& type) {
    // Freeing first would destroy the source when a type is assigned to itself.
    if (&type == this) return S_OK;
    FreeMediaType(*this);
    return CopyMediaType(this, &type);
}

bool CMediaType::operator==(const CMediaType& type) const {
    if (!IsEqualGUID(majortype, type.majortype) || !IsEqualGUID(subtype, type.subtype) ||
        !IsEqualGUID(formattype, type.formattype) || cbFormat != type.cbFormat) {
        return false;
    }
    // Sample size, the fixed-size and compression flags and pUnk take no part in the comparison.
    return cbFormat == 0 || std::memcmp(pbFormat, type.pbFormat, cbFormat) == 0;
}

void CMediaType::SetSampleSize(ULONG size) {
    if (size == 0) {
        SetVariableSize();
        return;
    }
    bFixedSizeSamples = TRUE;
    lSampleSize = size;
}

BOOL CMediaType::SetFormat(const BYTE* format, ULONG length) {
    BYTE* buffer = AllocFormatBuffer(length);
    if (!buffer && length != 0) return FALSE;
    if (length != 0) std::memcpy(buffer, format, length);
    return TRUE;
}

BYTE* CMediaType::AllocFormatBuffer(ULONG length) {
    if (length == cbFormat && pbFormat) return pbFormat;
    BYTE* buffer = length ? static_cast<BYTE*>(CoTaskMemAlloc(length)) : nullptr;
    // The old block is still in place here, so a failed allocation leaves the format unchanged.
    if (!buffer && length != 0) return nullptr;
    CoTaskMemFree(pbFormat);
    pbFormat = buffer;
    cbFormat = length;
    return buffer;
}

void CMediaType::ResetFormatBuffer() {
    CoTaskMemFree(pbFormat);
    pbFormat = nullptr;
    cbFormat = 0;
}

void CMediaType::InitMediaType() {
    FreeMediaType(*this);
    majortype = GUID_NULL;
    subtype = GUID_NULL;
    formattype = GUID_NULL;
    bFixedSizeSamples = TRUE;
    bTemporalCompression = FALSE;
    lSampleSize = 1;
}
