// The module whose resources the library loads (dialogs, strings) and whose path it registers.
#pragma once

#include <windows.h>

// Set by the DLL entry point; an executable that links the library may set it itself.
extern HINSTANCE g_hInst;
