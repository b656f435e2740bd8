/*
 * Describes the input and output pins an effect registers, each taking audio of any subtype, and
 * exports the DLL registration entry points, which hand over to the DirectShow base classes.
 */
#include "framework/plugin_module.h"

namespace corvane {
namespace {

const AMOVIESETUP_MEDIATYPE kAudioOfAnySubtype = {&MEDIATYPE_Audio, &GUID_NULL};

}  // namespace

const AMOVIESETUP_PIN kEffectPins[2] = {
    {const_cast<LPWSTR>(L"Input"), FALSE, FALSE, FALSE, FALSE, &CLSID_NULL,
     const_cast<LPWSTR>(L"Output"), 1, &kAudioOfAnySubtype},
    {const_cast<LPWSTR>(L"Output"), FALSE, TRUE, FALSE, FALSE, &CLSID_NULL,
     const_cast<LPWSTR>(L"Input"), 1, &kAudioOfAnySubtype},
};

}  // namespace corvane

STDAPI DllRegisterServer() { return AMovieDllRegisterServer(); }

STDAPI DllUnregisterServer() { return AMovieDllUnregisterServer(); }
