// HostedPage: shows an IPropertyPage in a top-level window of its own, with our own
// IPropertyPageSite, the way a host embeds it; used by the host's screenshot and by tests.
#pragma once

#include <windows.h>

#include <ocidl.h>

namespace corvane {

class HostedPage {
  public:
    HostedPage() = default;
    HostedPage(const HostedPage&) = delete;
    HostedPage& operator=(const HostedPage&) = delete;
    ~HostedPage() { Close(); }

    // Sets the site and the object, creates a window of the page's size at (x, y), activates
    // and shows the page. Holds a reference on the page until Close.
    HRESULT Open(IPropertyPage* page, IUnknown* object, int x, int y);
    // Deactivates the page, disconnects it and destroys the window; safe to repeat.
    void Close();

    HWND frame() const { return frame_; }
    // The page's dialog window.
    HWND dialog() const { return frame_ ? GetWindow(frame_, GW_CHILD) : nullptr; }
    IPropertyPage* page() const { return page_; }

    // Dispatches this thread's messages (timers included) for about `milliseconds`.
    static void Pump(DWORD milliseconds);

  private:
    IPropertyPage* page_ = nullptr;
    IPropertyPageSite* site_ = nullptr;
    HWND frame_ = nullptr;
    bool activated_ = false;
};

}  // namespace corvane
