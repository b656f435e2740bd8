// IPersistStream for a filter's settings: a decimal version prefix, then the derived class's
// own data through WriteToStream and ReadFromStream, plus the dirty flag IsDirty reports.
#pragma once

#include <objidl.h>
#include <windows.h>

class CPersistStream : public IPersistStream {
  public:
    // punk is the object's controlling unknown; the most derived class supplies IUnknown.
    CPersistStream(IUnknown* punk, HRESULT* phr);
    virtual ~CPersistStream() = default;

    STDMETHODIMP IsDirty() override;
    STDMETHODIMP Load(IStream* pStm) override;
    STDMETHODIMP Save(IStream* pStm, BOOL fClearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* pcbSize) override;

    HRESULT SetDirty(BOOL bDirty);

    // Bytes WriteToStream may write, not counting the prefix.
    virtual int SizeMax() { return 0; }
    virtual HRESULT WriteToStream(IStream*) { return S_OK; }
    virtual HRESULT ReadFromStream(IStream*) { return S_OK; }
    // Written in the prefix; Load records what it reads in mPS_dwFileVersion.
    virtual DWORD GetSoftwareVersion() { return 0; }

    // The prefix: "%011d " as 12 UTF-16 code units, without terminator.
    static constexpr int kVersionPrefixBytes = 24;

  protected:
    DWORD mPS_dwFileVersion = 0;
    BOOL m_bDirty = FALSE;
};
