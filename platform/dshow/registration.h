// Self-registration of every class in g_Templates: the COM server keys and, for filters, the
// filter mapper entries; DllRegisterServer and DllUnregisterServer return these.
#pragma once

#include <windows.h>

STDAPI AMovieDllRegisterServer2(BOOL bRegister);
STDAPI AMovieDllRegisterServer();
STDAPI AMovieDllUnregisterServer();
