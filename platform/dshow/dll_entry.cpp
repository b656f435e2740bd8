// The DLL entry point: records the module handle and runs the templates' init routines.
#include <windows.h>

#include "dshow/class_factory.h"
#include "dshow/module_instance.h"

namespace {

void RunInitRoutines(BOOL bLoading) {
    for (int i = 0; i < g_cTemplates; ++i) {
        if (g_Templates[i].m_lpfnInit) g_Templates[i].m_lpfnInit(bLoading, g_Templates[i].m_ClsID);
    }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_hInst = hInstance;
        DisableThreadLibraryCalls(hInstance);
        RunInitRoutines(TRUE);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        RunInitRoutines(FALSE);
    }
    return TRUE;
}
