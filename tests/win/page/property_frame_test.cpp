// The broadener's page inside the runtime's own property frame, on the registered filter: the
// frame creates the page by its CLSID, the page shows the filter's values, and it closes cleanly.
#include <windows.h>

#include <olectl.h>

#include <string>

#include "effects/stereo_field/broadener/broadener_traits.h"
#include "page/page_fixture.h"

namespace {

std::string g_valueText;

BOOL CALLBACK FindFrame(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char title[128] = {};
    GetWindowTextA(window, title, sizeof(title));
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        std::string(title).rfind("Properties for", 0) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindDescendant(HWND parent, int id) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id) return child;
        if (HWND inner = FindDescendant(child, id)) return inner;
    }
    return nullptr;
}

// Runs inside the frame's modal loop: reads the SLevel value edit, then closes the frame.
void CALLBACK InspectAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND frame = nullptr;
    EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&frame));
    if (!frame) return;
    KillTimer(nullptr, timer);
    if (HWND edit = FindDescendant(frame, 1026)) {
        char text[32] = {};
        GetWindowTextA(edit, text, sizeof(text));
        g_valueText = text;
    }
    PostMessage(frame, WM_COMMAND, IDCANCEL, 0);
}

TEST(PropertyFrame, ShowsTheRegisteredFiltersPageAndCloses) {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    IUnknown* filter = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(BroadenerTraits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IUnknown, reinterpret_cast<void**>(&filter)));
    IBroadenerParams* params = nullptr;
    ASSERT_EQ(S_OK,
              filter->QueryInterface(IID_IBroadenerParams, reinterpret_cast<void**>(&params)));
    params->SetSLevel(1.25f);

    CLSID page = BroadenerTraits::kPageClsid;
    SetTimer(nullptr, 0, 300, InspectAndClose);
    EXPECT_EQ(S_OK, OleCreatePropertyFrame(nullptr, 0, 0, L"broadener", 1, &filter, 1, &page, 0, 0,
                                           nullptr));
    EXPECT_EQ("1.25", g_valueText);

    float value = 0, low = 0, high = 0;
    params->GetSLevel(&value, &low, &high);
    EXPECT_EQ(1.25f, value) << "the page wrote the value it showed";
    params->Release();
    filter->Release();
    OleUninitialize();
}

}  // namespace
