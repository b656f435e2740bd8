// Filter-mapper records a filter describes itself with, read by IAMovieSetup::Register.
#pragma once

#include <strmif.h>
#include <windows.h>

using AMOVIESETUP_MEDIATYPE = REGPINTYPES;
using AMOVIESETUP_PIN = REGFILTERPINS;
using LPAMOVIESETUP_MEDIATYPE = AMOVIESETUP_MEDIATYPE*;
using LPAMOVIESETUP_PIN = AMOVIESETUP_PIN*;

struct AMOVIESETUP_FILTER {
    const CLSID* clsID;
    LPCWSTR strName;
    DWORD dwMerit;
    UINT nPins;
    const AMOVIESETUP_PIN* lpPin;
};
using LPAMOVIESETUP_FILTER = AMOVIESETUP_FILTER*;
