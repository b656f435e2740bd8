/*
 * Turns an ANSI preset name into UTF-16, cut to the caller's buffer with its terminator.
 */
#include <windows.h>

#include <algorithm>

namespace corvane {

void CopyPresetName(const char* ansiName, WCHAR* name, int length) {
    WCHAR whole[65] = {};
    const int converted = MultiByteToWideChar(CP_ACP, 0, ansiName, -1, whole, 64);
    // The count includes the terminator: 6 converted means 5 characters.
    const int characters = converted > 0 ? converted - 1 : 0;
    const int kept = std::min(characters, length - 1);
    std::copy(whole, whole + kept, name);
    name[kept] = L'\0';
}

}  // namespace corvane
