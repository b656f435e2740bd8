// Hosts the broadener's page, with the resources of the built broadener library, on a
// RecordingParams filter in a window of its own, and drives it with the messages a user's
// actions produce.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/stereo_field/broadener/broadener_page.h"
#include "host/page_host/hosted_page.h"
#include "framework/page/page_help.h"
#include "page/recording_params.h"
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
    RecordingParams filter_;
    IPropertyPage* page_ = nullptr;
    corvane::HostedPage hosted_;
};
