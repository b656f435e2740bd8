#include <windows.h>
#include <commctrl.h>
#include <ocidl.h>
#include <olectl.h>
#include <strmif.h>
#include <wrl/client.h>

#include "commands.h"
#include "console_text.h"
#include "host/page_host/hosted_page.h"
#include "host/page_host/window_capture.h"
#include "plugin_registry.h"
#include "png_writer.h"

using Microsoft::WRL::ComPtr;

namespace {

// Long enough for the page's first timer ticks, which draw the pad marker.
constexpr DWORD kSettleMilliseconds = 700;

// Lives on the stack of RunPageCommand, which waits for the thread before it reads exit_code. The
// code starts at 1, so a path that ends early reports failure.
struct PageJob {
    std::wstring plugin;
    std::wstring screenshot_path;
    int exit_code = 1;
};

// The caller frees pages->pElems with CoTaskMemFree.
HRESULT PagesOf(IBaseFilter* filter, CAUUID* pages) {
    ComPtr<ISpecifyPropertyPages> specify;
    HRESULT hr = filter->QueryInterface(IID_PPV_ARGS(&specify));
    if (SUCCEEDED(hr)) hr = specify->GetPages(pages);
    // An empty page list is treated as having no pages at all, so callers may use pElems[0] after
    // success.
    if (SUCCEEDED(hr) && pages->cElems == 0) hr = E_NOINTERFACE;
    return hr;
}

int ShowInFrame(IBaseFilter* filter, const std::wstring& plugin) {
    CAUUID pages = {};
    HRESULT hr = PagesOf(filter, &pages);
    if (FAILED(hr)) {
        PrintError("the filter has no property page (" + HresultText(hr) + ")");
        return 1;
    }
    IUnknown* object = filter;
    // The frame is modal: the call runs its own message loop and returns once the user closes the
    // window.
    hr = OleCreatePropertyFrame(nullptr, 0, 0, plugin.c_str(), 1, &object, pages.cElems,
                                pages.pElems, 0, 0, nullptr);
    CoTaskMemFree(pages.pElems);
    if (FAILED(hr)) {
        PrintError("the property frame does not open (" + HresultText(hr) + ")");
        return 1;
    }
    return 0;
}

int SaveScreenshot(IBaseFilter* filter, const std::wstring& path) {
    CAUUID pages = {};
    HRESULT hr = PagesOf(filter, &pages);
    ComPtr<IPropertyPage> page;
    if (SUCCEEDED(hr)) {
        hr = CoCreateInstance(pages.pElems[0], nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&page));
    }
    CoTaskMemFree(pages.pElems);
    if (FAILED(hr)) {
        PrintError("cannot create the property page (" + HresultText(hr) + ")");
        return 1;
    }
    corvane::HostedPage hosted;
    hr = hosted.Open(page.Get(), filter, 0, 0);
    if (FAILED(hr)) {
        PrintError("the page does not open (" + HresultText(hr) + ")");
        return 1;
    }
    // A control's focus rectangle shows only while its window is active, which one of several
    // pages open at once is not; with the focus on the frame, every screenshot of a page is the
    // same.
    SetFocus(GetAncestor(hosted.dialog(), GA_ROOT));
    corvane::HostedPage::Pump(kSettleMilliseconds);
    corvane::WindowPixels capture;
    if (!corvane::CaptureWindow(hosted.dialog(), &capture)) {
        PrintError("cannot capture the page");
        return 1;
    }
    hosted.Close();
    hr = WritePng(path, capture.width, capture.height, capture.pixels);
    if (FAILED(hr)) {
        PrintError("cannot write " + Quoted(path) + " (" + HresultText(hr) + ")");
        return 1;
    }
    return 0;
}

// Pages and OleCreatePropertyFrame need a single-threaded apartment with a message loop; the
// process's main thread is in the multithreaded one.
DWORD WINAPI RunPageThread(void* argument) {
    auto* job = static_cast<PageJob*>(argument);
    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) {
        PrintError("OLE does not start (" + HresultText(hr) + ")");
        return 0;
    }
    ComPtr<IBaseFilter> filter;
    std::string error;
    if (FAILED(CreatePluginFilter(job->plugin, &filter, &error))) {
        PrintError(error);
    } else if (job->screenshot_path.empty()) {
        job->exit_code = ShowInFrame(filter.Get(), job->plugin);
    } else {
        job->exit_code = SaveScreenshot(filter.Get(), job->screenshot_path);
    }
    // The filter must be released while the apartment still exists; left to the destructor of
    // ComPtr, that would happen after OleUninitialize.
    filter.Reset();
    OleUninitialize();
    return 0;
}

}  // namespace

int RunPageCommand(const std::wstring& plugin, const std::wstring& screenshot_path) {
    // The pages' trackbars and meters are common controls, which the host must register.
    const INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX),
                                           ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    PageJob job{plugin, screenshot_path};
    HANDLE thread = CreateThread(nullptr, 0, RunPageThread, &job, 0, nullptr);
    if (!thread) {
        PrintError("cannot start the page thread");
        return 1;
    }
    // The wait has no limit because the user may keep the frame open, and job must outlive the
    // thread that writes to it.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return job.exit_code;
}
