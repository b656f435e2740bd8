// Text for the console: UTF-8 from the wide strings COM hands out, and readable HRESULTs.
#pragma once

#include <windows.h>

#include <string>

std::string Utf8(const std::wstring& text);
// The text in UTF-8 between single quotes, for naming files and arguments in messages.
std::string Quoted(const std::wstring& text);
// "0x80040217".
std::string HresultText(HRESULT hr);
// Prints "corvane: <message>" on stderr.
void PrintError(const std::string& message);
// Prints "corvane: warning: <message>" on stderr.
void PrintWarning(const std::string& message);
