/*
 * Runs a dialog template as a COM property page. SetObjects must have connected one object before
 * Activate creates the dialog, and Show, Move and TranslateAccelerator work only while m_hwnd is
 * set. DialogProc ties the window to its page and hands messages to OnReceiveMessage. The dirty
 * flag is only cleared here, so a derived page has to set it before Apply will call
 * OnApplyChanges.
 */
#include "dshow/property_page.h"

#include <cstring>

#include "dshow/dialog_size.h"
#include "dshow/module_instance.h"

CBasePropertyPage::CBasePropertyPage(LPCTSTR name, LPUNKNOWN pUnk, int DialogId, int TitleId)
    : CUnknown(name, pUnk), m_Dlg(DialogId), m_TitleId(TitleId) {}

// The derived part is already gone here, so messages sent during DestroyWindow reach the base
// OnReceiveMessage, not the override. A page that needs them must be deactivated first.
CBasePropertyPage::~CBasePropertyPage() {
    if (m_hwnd) DestroyWindow(m_hwnd);
    if (m_pPageSite) m_pPageSite->Release();
}

STDMETHODIMP CBasePropertyPage::NonDelegatingQueryInterface(REFIID riid, void** ppv) {
    if (riid == IID_IPropertyPage) return GetInterface(static_cast<IPropertyPage*>(this), ppv);
    return CUnknown::NonDelegatingQueryInterface(riid, ppv);
}

INT_PTR CALLBACK CBasePropertyPage::DialogProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    auto* page = reinterpret_cast<CBasePropertyPage*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (uMsg == WM_INITDIALOG) {
        // lParam is the page pointer given to CreateDialogParamW. Keeping it in DWLP_USER lets
        // later messages find the page, and setting m_hwnd now lets the handler use it before
        // CreateDialogParamW returns.
        page = reinterpret_cast<CBasePropertyPage*>(lParam);
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        page->m_hwnd = hwnd;
    }
    // Messages before WM_INITDIALOG (WM_SETFONT) come before the page is known.
    if (!page) return FALSE;
    const INT_PTR result = page->OnReceiveMessage(hwnd, uMsg, wParam, lParam);
    // WM_NCDESTROY is the window's last message, so the link is cut only after the page has
    // handled it.
    if (uMsg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    return result;
}

INT_PTR CBasePropertyPage::OnReceiveMessage(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Setting and clearing must alternate: a second site without a null in between, or a null when
// none is held, gives E_UNEXPECTED.
STDMETHODIMP CBasePropertyPage::SetPageSite(IPropertyPageSite* pPageSite) {
    if (pPageSite) {
        if (m_pPageSite) return E_UNEXPECTED;
        m_pPageSite = pPageSite;
        m_pPageSite->AddRef();
        return S_OK;
    }
    if (!m_pPageSite) return E_UNEXPECTED;
    m_pPageSite->Release();
    m_pPageSite = nullptr;
    return S_OK;
}

STDMETHODIMP CBasePropertyPage::SetObjects(ULONG cObjects, IUnknown** ppUnk) {
    if (cObjects == 1) {
        if (!ppUnk || !*ppUnk) return E_POINTER;
        const HRESULT hr = OnConnect(*ppUnk);
        // A refused object leaves the page unconnected, so Activate and Apply then return
        // E_UNEXPECTED.
        m_bObjectSet = SUCCEEDED(hr);
        return hr;
    }
    if (cObjects == 0) {
        m_bObjectSet = FALSE;
        return OnDisconnect();
    }
    return E_UNEXPECTED;
}

STDMETHODIMP CBasePropertyPage::Activate(HWND hwndParent, LPCRECT pRect, BOOL) {
    if (!pRect) return E_POINTER;
    if (!m_bObjectSet || m_hwnd) return E_UNEXPECTED;
    HWND dialog = CreateDialogParamW(g_hInst, MAKEINTRESOURCEW(m_Dlg), hwndParent, DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    m_hwnd = dialog;
    if (!dialog) return E_OUTOFMEMORY;
    OnActivate();
    // Placed before it is shown, so a template without WS_VISIBLE does not first appear in the
    // wrong spot.
    Move(pRect);
    return Show(SW_SHOWNORMAL);
}

STDMETHODIMP CBasePropertyPage::Deactivate() {
    if (!m_hwnd) return E_UNEXPECTED;
    OnDeactivate();
    DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
    return S_OK;
}

STDMETHODIMP CBasePropertyPage::GetPageInfo(PROPPAGEINFO* pPageInfo) {
    if (!pPageInfo) return E_POINTER;
    WCHAR title[256] = {};
    const int length = LoadStringW(g_hInst, static_cast<UINT>(m_TitleId), title, 256);
    // Counts the terminator: a 5-character title takes 12 bytes. A string that cannot be loaded
    // has length 0 and gives an empty title, not an error. The caller frees the copy with
    // CoTaskMemFree.
    const size_t bytes = (static_cast<size_t>(length) + 1) * sizeof(WCHAR);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (!copy) return E_OUTOFMEMORY;
    std::memcpy(copy, title, bytes);

    SIZE size = {};
    if (!GetDialogSize(m_Dlg, nullptr, 0, &size)) size = SIZE{0, 0};
    pPageInfo->cb = sizeof(PROPPAGEINFO);
    pPageInfo->pszTitle = copy;
    pPageInfo->size = size;
    pPageInfo->pszDocString = nullptr;
    pPageInfo->pszHelpFile = nullptr;
    pPageInfo->dwHelpContext = 0;
    return S_OK;
}

STDMETHODIMP CBasePropertyPage::Show(UINT nCmdShow) {
    if (!m_hwnd) return E_UNEXPECTED;
    if (nCmdShow != SW_SHOW && nCmdShow != SW_SHOWNORMAL && nCmdShow != SW_HIDE) {
        return E_INVALIDARG;
    }
    ShowWindow(m_hwnd, static_cast<int>(nCmdShow));
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return S_OK;
}

STDMETHODIMP CBasePropertyPage::Move(LPCRECT pRect) {
    if (!pRect) return E_POINTER;
    if (!m_hwnd) return E_UNEXPECTED;
    // The frame's rectangle can be larger than the page; the page keeps its template size.
    SetWindowPos(m_hwnd, nullptr, pRect->left, pRect->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
}

STDMETHODIMP CBasePropertyPage::IsPageDirty() { return m_bDirty ? S_OK : S_FALSE; }

STDMETHODIMP CBasePropertyPage::Apply() {
    if (!m_bObjectSet) return E_UNEXPECTED;
    if (!m_bDirty) return S_OK;
    const HRESULT hr = OnApplyChanges();
    // A failed apply keeps the flag, so the changes can be applied again.
    if (SUCCEEDED(hr)) m_bDirty = FALSE;
    return hr;
}

STDMETHODIMP CBasePropertyPage::Help(LPCOLESTR) { return E_NOTIMPL; }

STDMETHODIMP CBasePropertyPage::TranslateAccelerator(MSG* pMsg) {
    if (!pMsg) return E_POINTER;
    if (!m_hwnd) return E_UNEXPECTED;
    return IsDialogMessageW(m_hwnd, pMsg) ? S_OK : S_FALSE;
}
