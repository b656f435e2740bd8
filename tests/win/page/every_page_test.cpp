// Every registered Corvane-DX plug-in's page, created by the CLSID its filter names and shown
// on that filter, as a host does: it opens, shows the filter's values in its rows and faders,
// follows a preset applied by the host, and closes.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <wrl/client.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "com_streams.h"
#include "corvane/ieffect_presets.h"
#include "host/page_host/hosted_page.h"
#include "framework/page/page_resource_ids.h"

using Microsoft::WRL::ComPtr;

namespace {

struct Plugin {
    std::wstring name;
    CLSID clsid;
};

// The filters whose class keys carry a Corvane-DX name (their pages' names end " Property Page").
std::vector<Plugin> RegisteredFilters() {
    std::vector<Plugin> found;
    HKEY classes = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &classes) != ERROR_SUCCESS) {
        return found;
    }
    WCHAR key[64];
    for (DWORD i = 0; DWORD size = 64; ++i) {
        if (RegEnumKeyExW(classes, i, key, &size, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        WCHAR name[128] = {};
        DWORD bytes = sizeof(name);
        if (RegGetValueW(classes, key, nullptr, RRF_RT_REG_SZ, nullptr, name, &bytes) !=
            ERROR_SUCCESS) {
            continue;
        }
        const std::wstring text = name;
        if (text.rfind(L"Corvane-DX  ", 0) != 0 ||
            text.find(L" Property Page") != std::wstring::npos) {
            continue;
        }
        CLSID clsid;
        if (SUCCEEDED(CLSIDFromString(key, &clsid))) found.push_back({text, clsid});
    }
    RegCloseKey(classes);
    return found;
}

// The default value of the class's key.
std::wstring RegisteredName(const CLSID& clsid) {
    WCHAR key[64] = {};
    StringFromGUID2(clsid, key, 64);
    WCHAR name[128] = {};
    DWORD bytes = sizeof(name);
    RegGetValueW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + key).c_str(), nullptr,
                 RRF_RT_REG_SZ, nullptr, name, &bytes);
    return name;
}

std::string TextOf(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

bool IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

// The parameter block as the filter saves it, after the version prefix and the header.
std::vector<BYTE> SavedBlock(IUnknown* filter) {
    const std::vector<BYTE> bytes = SavedStream(filter);
    constexpr size_t kPrefixAndHeader = 24 + 20;
    if (bytes.size() <= kPrefixAndHeader) return {};
    return std::vector<BYTE>(bytes.begin() + kPrefixAndHeader, bytes.end());
}

const int kValueEdits[] = {IDC_ROW1_VALUE, IDC_ROW2_VALUE, IDC_ROW3_VALUE, IDC_ROW4_VALUE};
const int kLabels[] = {IDC_ROW1_LABEL, IDC_ROW2_LABEL, IDC_ROW3_LABEL, IDC_ROW4_LABEL};

class EveryPageTest : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX),
                                               ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(EveryPageTest, OpensOnItsFilterAndFollowsAPreset) {
    const std::vector<Plugin> plugins = RegisteredFilters();
    ASSERT_GE(plugins.size(), 9u);
    for (const Plugin& plugin : plugins) {
        SCOPED_TRACE(std::string(plugin.name.begin(), plugin.name.end()));
        ComPtr<IUnknown> filter;
        ASSERT_EQ(S_OK, CoCreateInstance(plugin.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                         &filter));
        ComPtr<ISpecifyPropertyPages> pages;
        ASSERT_EQ(S_OK, filter.As(&pages));
        CAUUID list{};
        ASSERT_EQ(S_OK, pages->GetPages(&list));
        ASSERT_EQ(1u, list.cElems);
        EXPECT_EQ(plugin.name + L" Property Page", RegisteredName(list.pElems[0]));
        ComPtr<IPropertyPage> page;
        const HRESULT created = CoCreateInstance(list.pElems[0], nullptr, CLSCTX_INPROC_SERVER,
                                                 IID_IPropertyPage, &page);
        CoTaskMemFree(list.pElems);
        ASSERT_EQ(S_OK, created);

        PROPPAGEINFO info{};
        ASSERT_EQ(S_OK, page->GetPageInfo(&info));
        EXPECT_EQ(plugin.name, info.pszTitle);
        CoTaskMemFree(info.pszTitle);
        CoTaskMemFree(info.pszHelpFile);

        corvane::HostedPage hosted;
        ASSERT_EQ(S_OK, hosted.Open(page.Get(), filter.Get(), 0, 0));
        const HWND dialog = hosted.dialog();
        ASSERT_TRUE(dialog);
        std::vector<std::string> before;
        for (size_t place = 0; place < std::size(kValueEdits); ++place) {
            const int id = kValueEdits[place];
            if (!GetDlgItem(dialog, id)) continue;
            before.push_back(TextOf(dialog, id));
            EXPECT_TRUE(IsNumber(before.back())) << "value edit " << id << ": " << before.back();
            // The dialog resources carry no label text: what shows comes from the row table.
            // A page may leave a template place out (the limiter's third row is on the fourth
            // row's ids), so each label is checked with its own value edit.
            EXPECT_NE("", TextOf(dialog, kLabels[place])) << "label of row place " << place + 1;
        }
        EXPECT_GE(before.size(), 2u);
        EXPECT_TRUE(IsNumber(TextOf(dialog, IDC_LEVEL_L)));

        // The host applies the last preset; the next tick shows it.
        ComPtr<IEffectPresets> presets;
        ASSERT_EQ(S_OK, filter.As(&presets));
        int count = 0;
        presets->GetPresetCount(&count);
        ASSERT_GE(count, 1);
        ASSERT_EQ(S_OK, presets->ApplyPreset(count - 1));
        SendMessage(dialog, WM_TIMER, 1, 0);
        SendMessage(dialog, WM_TIMER, 1, 0);
        // The first row's value is one of the saved block's floats, wherever its layout puts it.
        const std::vector<BYTE> saved = SavedBlock(filter.Get());
        ASSERT_GE(saved.size(), 16u);
        const std::string shown = TextOf(dialog, IDC_ROW1_VALUE);
        ASSERT_TRUE(IsNumber(shown)) << shown;
        const double value = std::strtod(shown.c_str(), nullptr);
        bool found = false;
        for (size_t offset = 0; offset + 4 <= saved.size(); offset += 4) {
            float field = 0;
            memcpy(&field, saved.data() + offset, sizeof(field));
            found = found || std::fabs(field - value) <= 0.51;
        }
        EXPECT_TRUE(found) << shown;
        hosted.Close();
    }
}

}  // namespace
