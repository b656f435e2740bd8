/*
 * This builds the page under test, hosts it on the fake filter and turns test actions into window
 * messages. Control classes and the WinHelp hook are set once per suite, before a page opens. Open
 * then swaps in the fake binding, points the module handle at the resources, creates the page and
 * hands it to the host window. TearDown undoes this in reverse. Messages are sent, not posted, so
 * their effects can be checked as soon as a helper returns.
 */
#include "page/page_fixture.h"

#include <cstdlib>

#include "effects/stereo_field/broadener/broadener_page.h"
#include "framework/page/page_factory.h"

// The hook is a plain function with no fixture to reach, so the record is static; Open empties it
// for the next page.
std::vector<WinHelpCall> PageTest::helpCalls;

namespace {

BOOL WINAPI RecordWinHelp(HWND window, LPCSTR file, UINT command, ULONG_PTR data) {
    PageTest::helpCalls.push_back({window, file ? file : "", command, data});
    return TRUE;
}

HMODULE BroadenerLibrary() {
    // The static runs the load once per process and keeps its result, a null handle included.
    static HMODULE library = [] {
        const wchar_t* dir = _wgetenv(L"CORVANE_PLUGIN_DIR");
        return LoadLibraryW((std::wstring(dir ? dir : L".") + L"\\broadener.dll").c_str());
    }();
    return library;
}

}  // namespace

void PageTest::SetUpTestSuite() {
    // Trackbars and progress bars are common controls, whose classes must be registered before a
    // dialog that holds them is created.
    const INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX),
                                           ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    corvane::SetWinHelpFunction(RecordWinHelp);
}

void PageTest::SetUp() {
    ASSERT_NE(nullptr, BroadenerLibrary()) << "broadener.dll not found; set CORVANE_PLUGIN_DIR";
    Open(kBroadenerPage, BroadenerLibrary());
}

void PageTest::Open(const corvane::PageDescription& description, HMODULE resources) {
    helpCalls.clear();
    description_ = description;
    description_.bindParams = BindFakeParams;
    filter_.rowCount = static_cast<int>(description.rows.size());
    // The page's dialog, bitmaps and title come from the module, as in a plug-in.
    g_hInst = resources;
    HRESULT hr = S_OK;
    // A CUnknown object starts without a reference. The query below takes the one that page_ owns
    // and TearDown releases.
    CUnknown* page = corvane::NewEffectPropertyPage(description_, nullptr, &hr);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(S_OK, page->NonDelegatingQueryInterface(IID_IPropertyPage,
                                                      reinterpret_cast<void**>(&page_)));
    ASSERT_EQ(S_OK, hosted_.Open(page_, &filter_, 0, 0));
}

void PageTest::TearDown() {
    // The window goes first, while the page it shows still has a reference.
    hosted_.Close();
    if (page_) page_->Release();
}

std::string PageTest::Text(int id) const {
    char text[64] = {};
    GetWindowTextA(Item(id), text, sizeof text);
    return text;
}

int PageTest::Position(int id) const {
    return static_cast<int>(SendMessage(Item(id), TBM_GETPOS, 0, 0));
}

void PageTest::Type(int id, const char* text) const { SetWindowTextA(Item(id), text); }

void PageTest::Leave(int id) const {
    // Only the notification is sent, so the test does not depend on which window really has the
    // focus.
    SendMessage(dialog(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                reinterpret_cast<LPARAM>(Item(id)));
}

void PageTest::Click(int id) const { SendMessage(Item(id), BM_CLICK, 0, 0); }

void PageTest::Drag(int id, int position) const {
    // TBM_SETPOS moves the thumb without telling the parent, so the scroll message has to follow
    // by hand, vertical or horizontal as the trackbar's style says.
    SendMessage(Item(id), TBM_SETPOS, TRUE, position);
    const UINT scroll = (GetWindowLongW(Item(id), GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(dialog(), scroll, MAKEWPARAM(TB_THUMBTRACK, position),
                reinterpret_cast<LPARAM>(Item(id)));
}

void PageTest::PadMessage(UINT message, int x, int y, WPARAM keys) const {
    // The dialog receives pad messages in its own client coordinates, so the pad point goes
    // through screen coordinates. Points outside the pad are passed on unchanged.
    RECT pad;
    GetWindowRect(Item(IDC_PAD), &pad);
    POINT point = {pad.left + x, pad.top + y};
    ScreenToClient(dialog(), &point);
    SendMessage(dialog(), message, keys, MAKELPARAM(point.x, point.y));
}
