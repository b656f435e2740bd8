// Measures a dialog template in pixels as it would be created, for IPropertyPage::GetPageInfo.
#pragma once

#include <windows.h>

// Creates the dialog hidden with pDlgProc (a do-nothing procedure when null), so the caller's
// page handling does not run; the template comes from g_hInst.
BOOL WINAPI GetDialogSize(int iResourceID, DLGPROC pDlgProc, LPARAM lParam, SIZE* pResult);
