// The real viewer opens the broadener's help file on the topic of each context of its page, as
// F1 on the page does. WinHelp blocks on a missing file, so the file is checked first, and the
// viewer is ended with HELP_QUIT (and by its process id should that fail).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "effects/stereo_field/broadener/broadener_page.h"
#include "host/page_host/window_capture.h"
#include "host/png_writer.h"

namespace {

std::string HelpPath() {
    const char* folder = std::getenv("CORVANE_PLUGIN_DIR");
    return std::string(folder ? folder : ".") + "\\" + kBroadenerPage.help.fileName;
}

struct FoundViewer {
    HWND window = nullptr;
};

// The viewer's main window; opened through WinHelp, its caption is the viewer's own name.
BOOL CALLBACK FindViewer(HWND window, LPARAM found) {
    char windowClass[64] = {};
    GetClassNameA(window, windowClass, sizeof windowClass);
    if (IsWindowVisible(window) && std::strcmp(windowClass, "MS_WINHELP") == 0) {
        reinterpret_cast<FoundViewer*>(found)->window = window;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForViewer() {
    for (int i = 0; i < 100; ++i) {
        FoundViewer found;
        EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&found));
        if (found.window) return found.window;
        Sleep(50);
    }
    return nullptr;
}

void Pump(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(10);
    }
}

class HelpViewer : public testing::Test {
  protected:
    void SetUp() override {
        owner_ = CreateWindowA("STATIC", "help owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                               nullptr, nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override {
        WinHelpA(owner_, path_.c_str(), HELP_QUIT, 0);
        if (HWND viewer = WaitForViewerGone()) {
            DWORD process = 0;
            GetWindowThreadProcessId(viewer, &process);
            if (HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, process)) {
                TerminateProcess(handle, 1);
                CloseHandle(handle);
            }
        }
        DestroyWindow(owner_);
    }
    HWND WaitForViewerGone() {
        for (int i = 0; i < 40; ++i) {
            FoundViewer found;
            EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&found));
            if (!found.window) return nullptr;
            Sleep(50);
        }
        FoundViewer found;
        EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&found));
        return found.window;
    }

    std::string path_ = HelpPath();
    HWND owner_ = nullptr;
};

// Each context shows its own topic: the pictures of the viewer's window all differ.
TEST_F(HelpViewer, OpensTheTopicOfEveryContext) {
    ASSERT_NE(GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES) << path_;
    std::set<DWORD> contexts = {1, 2};
    for (const corvane::HelpContextPair* entry = kBroadenerPage.help.table; entry->controlId;
         ++entry) {
        contexts.insert(entry->context);
    }
    std::vector<std::vector<std::uint32_t>> pictures;
    for (DWORD context : contexts) {
        SCOPED_TRACE(testing::Message() << "context " << context);
        ASSERT_TRUE(WinHelpA(owner_, path_.c_str(), HELP_CONTEXT, context));
        HWND viewer = WaitForViewer();
        ASSERT_NE(viewer, nullptr);
        // The viewer draws the new topic in its own time: wait until the window shows
        // something it has not shown before and holds it still (or give up after 4 s).
        corvane::WindowPixels picture, previous;
        for (int attempt = 0; attempt < 40; ++attempt) {
            Pump(100);
            ASSERT_TRUE(corvane::CaptureWindow(viewer, &picture));
            const bool isNew =
                std::find(pictures.begin(), pictures.end(), picture.pixels) == pictures.end();
            if (isNew && picture.pixels == previous.pixels) break;
            previous = picture;
        }
        if (context == 2) {
            WritePng(L"help-viewer-context-2.png", picture.width, picture.height, picture.pixels);
        }
        for (const auto& earlier : pictures) EXPECT_NE(earlier, picture.pixels);
        pictures.push_back(picture.pixels);
    }
}

}  // namespace
