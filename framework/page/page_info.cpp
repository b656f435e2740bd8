/*
 * Fills the page information the property frame asks for: title, size and help file. The strings
 * come from CoTaskMemAlloc because the caller frees them, and the structure is written only after
 * every allocation has succeeded.
 */
#include <cstring>

#include "framework/page/effect_property_page.h"
#include "framework/page/page_help.h"

namespace corvane {
namespace {

constexpr int kTitleCharacters = 256;
constexpr SIZE kUnmeasuredSize = {300, 150};
// The help file block holds 520 UTF-16 characters.
constexpr int kHelpFileBytes = 1040;
constexpr DWORD kPageHelpContext = 1;

}  // namespace

STDMETHODIMP EffectPropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) return E_POINTER;
    WCHAR title[kTitleCharacters] = {};
    const int length = LoadStringW(g_hInst, static_cast<UINT>(m_TitleId), title, kTitleCharacters);
    // The length excludes the terminator: 9 characters need 9 * 2 + 2 = 20 bytes. A title that
    // cannot be loaded has length 0 and becomes an empty string.
    const size_t titleBytes = static_cast<size_t>(length) * 2 + 2;
    auto* titleCopy = static_cast<LPOLESTR>(CoTaskMemAlloc(titleBytes));
    if (!titleCopy) return E_OUTOFMEMORY;
    std::memcpy(titleCopy, title, titleBytes);

    LPOLESTR helpFile = nullptr;
    DWORD helpContext = 0;
    if (description_.help.fileName) {
        helpFile = static_cast<LPOLESTR>(CoTaskMemAlloc(kHelpFileBytes));
        if (!helpFile) {
            // The caller receives nothing on failure, so the title must be freed here.
            CoTaskMemFree(titleCopy);
            return E_OUTOFMEMORY;
        }
        char path[kHelpPathSize];
        GetHelpFilePath(g_hInst, description_.help.fileName, path, kHelpPathSize);
        // The -1 makes the conversion include the terminator.
        if (!MultiByteToWideChar(CP_ACP, 0, path, -1, helpFile, kHelpFileBytes / 2)) {
            helpFile[0] = L'\0';
        }
        helpContext = kPageHelpContext;
    }

    SIZE size = kUnmeasuredSize;
    SIZE measured;
    // If the dialog template cannot be measured, the size stays at 300 by 150.
    if (GetDialogSize(m_Dlg, nullptr, 0, &measured)) size = measured;

    info->cb = sizeof(PROPPAGEINFO);
    info->pszTitle = titleCopy;
    info->size = size;
    info->pszDocString = nullptr;
    info->pszHelpFile = helpFile;
    info->dwHelpContext = helpContext;
    return S_OK;
}

}  // namespace corvane
