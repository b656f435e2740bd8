/*
 * Hosts one property page in a plain top-level window. Open gives the page a site and the object
 * to edit, asks for its size, builds a frame whose client area matches, and activates the page
 * inside it; Close undoes this in reverse. A failed Open leaves what it had acquired in the
 * members, for Close or the destructor to release. The page needs messages to draw and react, and
 * Pump dispatches them for a limited time.
 */
#include "host/page_host/hosted_page.h"

#include <new>

namespace corvane {
namespace {

constexpr wchar_t kFrameClass[] = L"CorvanePageFrame";

// The least a page needs from its host: reference counting, a neutral locale and polite refusals.
// Status changes are accepted without effect, as this host has no Apply button to update.
class PageSite final : public IPropertyPageSite {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IPropertyPageSite) {
            *object = static_cast<IPropertyPageSite*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() override {
        // The count is kept in a local because the member is gone once the object deletes itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }
    STDMETHODIMP OnStatusChange(DWORD) override { return S_OK; }
    STDMETHODIMP GetLocaleID(LCID* locale) override {
        if (!locale) return E_POINTER;
        *locale = 0;
        return S_OK;
    }
    STDMETHODIMP GetPageContainer(IUnknown** container) override {
        if (container) *container = nullptr;
        return E_NOTIMPL;
    }
    // S_FALSE tells the page that the site did not handle the key, so the page goes on with it.
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

  private:
    // The first reference belongs to the HostedPage that creates the site; Close gives it back.
    LONG references_ = 1;
};

ATOM RegisterFrameClass() {
    WNDCLASSW frameClass = {};
    frameClass.lpfnWndProc = DefWindowProcW;
    frameClass.hInstance = GetModuleHandleW(nullptr);
    frameClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A window class takes a system colour in place of a brush as its index plus one.
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = kFrameClass;
    return RegisterClassW(&frameClass);
}

}  // namespace

HRESULT HostedPage::Open(IPropertyPage* page, IUnknown* object, int x, int y) {
    if (!page || !object) return E_POINTER;
    // One page at a time. This also holds after a failed Open past this point: call Close before
    // trying again.
    if (page_) return E_UNEXPECTED;
    // The class is registered once per process, at the first Open, since registering the same name
    // again would fail.
    static const ATOM frameClass = RegisterFrameClass();
    if (!frameClass) return HRESULT_FROM_WIN32(GetLastError());

    page_ = page;
    page_->AddRef();
    site_ = new (std::nothrow) PageSite;
    if (!site_) return E_OUTOFMEMORY;
    HRESULT hr = page_->SetPageSite(site_);
    if (SUCCEEDED(hr)) hr = page_->SetObjects(1, &object);
    PROPPAGEINFO info = {};
    if (SUCCEEDED(hr)) hr = page_->GetPageInfo(&info);
    if (FAILED(hr)) return hr;
    // GetPageInfo hands over these strings to its caller; just the size is used here.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);

    RECT outer = {0, 0, info.size.cx, info.size.cy};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // Grows the client rectangle by the borders and caption. With borders of 3 and a caption of
    // 23, say, a 300 by 200 page gives {-3, -26, 303, 203}, a window of 306 by 229.
    AdjustWindowRect(&outer, style, FALSE);
    frame_ = CreateWindowW(kFrameClass, L"Corvane-DX page", style, x, y, outer.right - outer.left,
                           outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
    if (!frame_) return HRESULT_FROM_WIN32(GetLastError());
    ShowWindow(frame_, SW_SHOWNORMAL);
    const RECT pageRect = {0, 0, info.size.cx, info.size.cy};
    hr = page_->Activate(frame_, &pageRect, FALSE);
    activated_ = SUCCEEDED(hr);
    UpdateWindow(frame_);
    return hr;
}

// The order matters: the page takes down its dialog while the frame still exists, then lets go of
// the object and the site, and is released last. Clearing the members makes a second call do
// nothing.
void HostedPage::Close() {
    if (page_) {
        if (activated_) page_->Deactivate();
        page_->SetObjects(0, nullptr);
        if (site_) page_->SetPageSite(nullptr);
        page_->Release();
    }
    if (site_) site_->Release();
    if (frame_) DestroyWindow(frame_);
    page_ = nullptr;
    site_ = nullptr;
    frame_ = nullptr;
    activated_ = false;
}

void HostedPage::Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        // Sleeps until a message arrives or the rest of the time is over: 450 ms into a 700 ms
        // pump it waits 250 ms at most.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

}  // namespace corvane
