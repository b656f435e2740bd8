#include "console_text.h"

#include <cstdio>

std::string Utf8(const std::wstring& text) {
    // A zero length makes WideCharToMultiByte fail, so empty text returns early.
    if (text.empty()) return {};
    // The first call only measures; with an explicit length, no terminator is counted.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                        nullptr, nullptr);
    return out;
}

std::string Quoted(const std::wstring& text) {
    std::string quoted(1, '\'');
    quoted.append(Utf8(text));
    quoted.push_back('\'');
    return quoted;
}

std::string HresultText(HRESULT hr) {
    // Ten characters and the terminator need 11 of the 16.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "corvane: %s\n", message.c_str());
}

void PrintWarning(const std::string& message) { PrintError("warning: " + message); }
