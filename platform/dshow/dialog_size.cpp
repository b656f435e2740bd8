/*
 * Measures a dialog by creating it from its template, reading its window rectangle and destroying
 * it again.
 */
#include "dshow/dialog_size.h"

#include "dshow/module_instance.h"

namespace {

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

BOOL WINAPI GetDialogSize(int iResourceID, DLGPROC pDlgProc, LPARAM lParam, SIZE* pResult) {
    if (!pResult) return FALSE;
    HWND dialog = CreateDialogParamW(g_hInst, MAKEINTRESOURCEW(iResourceID), GetDesktopWindow(),
                                     pDlgProc ? pDlgProc : IgnoreMessages, lParam);
    if (!dialog) return FALSE;
    RECT rect = {};
    GetWindowRect(dialog, &rect);
    // The rectangle is in screen coordinates, so the size is a difference: left 100 and right 420
    // give 320.
    pResult->cx = rect.right - rect.left;
    pResult->cy = rect.bottom - rect.top;
    DestroyWindow(dialog);
    return TRUE;
}
