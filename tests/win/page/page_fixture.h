// Hosts a page on a FakeParams filter in a window of its own and drives it with the messages a
// user's actions produce. PageTest opens the broadener's page, with the resources of the built
// broadener library; a fixture derived from it may open another description instead.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/page/page_description.h"
#include "framework/page/page_help.h"
#include "host/page_host/hosted_page.h"
#include "page/fake_params.h"
#include "platform/dshow_base.h"

struct WinHelpCall {
    HWND window;
    std::string file;
    UINT command;
    ULONG_PTR data;
};

class PageTest : public ::testing::Test {
  public:
    static void SetUpTestSuite();

    void SetUp() override;
    void TearDown() override;

    HWND dialog() const { return hosted_.dialog(); }
    HWND Item(int id) const { return GetDlgItem(dialog(), id); }
    std::string Text(int id) const;
    int Position(int id) const;

    // Types the text into the edit (its change notifications follow), without leaving it.
    void Type(int id, const char* text) const;
    // The edit loses the focus.
    void Leave(int id) const;
    void TypeAndLeave(int id, const char* text) const {
        Type(id, text);
        Leave(id);
    }
    void Click(int id) const;
    // Moves the trackbar as a drag of its thumb does.
    void Drag(int id, int position) const;
    void Tick() const { SendMessage(dialog(), WM_TIMER, 1, 0); }
    // A pointer message at a point of the pad, in pad pixels.
    void PadMessage(UINT message, int x, int y, WPARAM keys = MK_LBUTTON) const;
    // Marks the filter as changed by the host, as applying a preset does.
    void HostChanged() { filter_.changed = 1; }

    static std::vector<WinHelpCall> helpCalls;

  protected:
    // Opens a page on `description` (bound to filter_ whatever binding it names), with the
    // dialog and bitmaps of `resources`.
    void Open(const corvane::PageDescription& description, HMODULE resources);

    FakeParams filter_;
    IPropertyPage* page_ = nullptr;
    corvane::HostedPage hosted_;

  private:
    corvane::PageDescription description_{};
};
