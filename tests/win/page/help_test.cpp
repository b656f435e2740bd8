/*
 * Checks the help calls a page makes and how the help file's path is built. The page tests send
 * window messages to the dialog and then look at the calls recorded in helpCalls, while the path
 * tests call the functions directly with buffers of chosen sizes.
 */
#include <cstring>

#include "page/page_fixture.h"

namespace {

HELPINFO HelpFor(HWND control) {
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(control);
    info.hItemHandle = control;
    return info;
}

// A pair with control id 0 ends the table. The result is 0 when the control has no entry.
DWORD ContextInTable(ULONG_PTR table, int controlId) {
    for (auto* pair = reinterpret_cast<const corvane::HelpContextPair*>(table); pair->controlId;
         ++pair) {
        if (static_cast<int>(pair->controlId) == controlId) return pair->context;
    }
    return 0;
}

TEST_F(PageTest, AxisButtonSharesItsLabelsTopic) {
    HELPINFO info = HelpFor(Item(IDC_ROW2_AXIS));
    SendMessage(dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(1u, helpCalls.size());
    EXPECT_EQ(static_cast<UINT>(HELP_WM_HELP), helpCalls[0].command);
    EXPECT_EQ(Item(IDC_ROW2_AXIS), helpCalls[0].window);
    // With HELP_WM_HELP the data is the address of the id and topic table, so it is searched here;
    // with HELP_CONTEXT it is the topic number itself.
    EXPECT_EQ(16u, ContextInTable(helpCalls[0].data, IDC_ROW2_AXIS));
    EXPECT_EQ(16u, ContextInTable(helpCalls[0].data, IDC_ROW2_LABEL));
    const std::string& file = helpCalls[0].file;
    EXPECT_EQ("\\BROADENER.HLP", file.substr(file.rfind('\\')));
}

TEST_F(PageTest, ControlWithoutEntryOpensTheGeneralTopic) {
    HELPINFO info = HelpFor(Item(IDC_PAD));
    SendMessage(dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_EQ(1u, helpCalls.size());
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), helpCalls[0].command);
    EXPECT_EQ(2u, helpCalls[0].data);
    EXPECT_EQ(dialog(), helpCalls[0].window);
}

TEST_F(PageTest, ClosingThePageQuitsHelpOnce) {
    SendMessage(dialog(), WM_CLOSE, 0, 0);
    // The page is closed twice, by message and by its host, yet one quit call is expected in
    // total.
    hosted_.Close();
    ASSERT_EQ(1u, helpCalls.size());
    EXPECT_EQ(static_cast<UINT>(HELP_QUIT), helpCalls[0].command);
}

TEST(HelpPath, FileNameIsReplacedBesideTheLibrary) {
    const struct {
        const char* library;
        int size;
        const char* help;
    } cases[] = {
        {"C:\\Plug\\Fx\\broadener.dll", 260, "C:\\Plug\\Fx\\BROADENER.HLP"},
        {"broadener.dll", 260, "BROADENER.HLP"},
        {"C:broadener.dll", 260, "C:BROADENER.HLP"},
        {"C:\\Plug\\Fx\\broadener.dll", 16, "C:\\Plug\\Fx\\BROA"},
        {"C:\\Plug\\Fx\\broadener.dll", 11, "C:\\Plug\\BR"},
    };
    // The size includes the terminator. At 16, the 11-character folder leaves room for "BROA". At
    // 11, the library path is already cut to "C:\Plug\Fx", so "Fx" counts as the file name and
    // "BR" replaces it.
    for (const auto& c : cases) {
        char buffer[260] = {};
        lstrcpynA(buffer, c.library, c.size);
        corvane::ReplaceFileNamePart(buffer, c.size, "BROADENER.HLP");
        EXPECT_STREQ(c.help, buffer) << c.library << " in " << c.size;
    }
}

TEST(HelpPath, ShortBufferIsCutAndTerminated) {
    char buffer[9];
    std::memset(buffer, 'x', sizeof buffer);
    // The function is told 8 of the 9 bytes, so the last 'x' shows whether it wrote past its
    // limit.
    corvane::GetHelpFilePath(nullptr, "BROADENER.HLP", buffer, 8);
    EXPECT_LT(std::strlen(buffer), 8u);
    EXPECT_EQ('x', buffer[8]);
}

}  // namespace
