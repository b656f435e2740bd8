/*
 * Walks g_Templates to write or remove each class's keys under HKEY_CLASSES_ROOT, and calls
 * IAMovieSetup on the objects that offer it. Registering writes the server keys before the mapper
 * step; unregistering does the mapper step first. The first failure stops the walk, and entries
 * already handled stay as they are. Both wrappers go through AMovieDllRegisterServer2, which
 * brackets the run with COM initialisation.
 */
#include "dshow/registration.h"

#include <strmif.h>
#include <vfwmsgs.h>

#include <cwchar>

#include "dshow/class_factory.h"
#include "dshow/module_instance.h"

namespace {

bool IsNotRegistered(HRESULT hr) {
    return hr == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) ||
           hr == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

// "CLSID\{...}" for the template's class.
HRESULT ClassKeyPath(const CFactoryTemplate& entry, WCHAR (&path)[64]) {
    WCHAR clsid[40];
    // A GUID string is 38 characters plus the terminator, so 40 units hold it. With "CLSID\" in
    // front it makes 44 characters, within the 64 of path.
    if (StringFromGUID2(*entry.m_ClsID, clsid, 40) == 0) return E_UNEXPECTED;
    std::swprintf(path, 64, L"CLSID\\%ls", clsid);
    return S_OK;
}

HRESULT SetStringValue(HKEY key, LPCWSTR name, LPCWSTR value) {
    // REG_SZ sizes are in bytes and include the terminator: "Both" is 5 units, so 10 bytes.
    const DWORD bytes = static_cast<DWORD>((std::wcslen(value) + 1) * sizeof(WCHAR));
    const LONG error =
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes);
    return HRESULT_FROM_WIN32(error);
}

// HKCR\CLSID\{clsid} = name, with InprocServer32 = module path and ThreadingModel "Both".
HRESULT WriteServerKeys(const CFactoryTemplate& entry, LPCWSTR modulePath) {
    WCHAR path[64];
    HRESULT hr = ClassKeyPath(entry, path);
    if (FAILED(hr)) return hr;
    HKEY classKey = nullptr;
    // RegCreateKeyExW opens a key that already exists, so registering again overwrites the values
    // instead of failing.
    LONG error = RegCreateKeyExW(HKEY_CLASSES_ROOT, path, 0, nullptr, 0, KEY_WRITE, nullptr,
                                 &classKey, nullptr);
    if (error != ERROR_SUCCESS) return HRESULT_FROM_WIN32(error);
    hr = SetStringValue(classKey, nullptr, entry.m_Name ? entry.m_Name : L"");
    HKEY serverKey = nullptr;
    if (SUCCEEDED(hr)) {
        error = RegCreateKeyExW(classKey, L"InprocServer32", 0, nullptr, 0, KEY_WRITE, nullptr,
                                &serverKey, nullptr);
        hr = HRESULT_FROM_WIN32(error);
    }
    if (SUCCEEDED(hr)) hr = SetStringValue(serverKey, nullptr, modulePath);
    if (SUCCEEDED(hr)) hr = SetStringValue(serverKey, L"ThreadingModel", L"Both");
    if (serverKey) RegCloseKey(serverKey);
    RegCloseKey(classKey);
    return hr;
}

HRESULT DeleteServerKeys(const CFactoryTemplate& entry) {
    WCHAR path[64];
    const HRESULT hr = ClassKeyPath(entry, path);
    if (FAILED(hr)) return hr;
    const LONG error = RegDeleteTreeW(HKEY_CLASSES_ROOT, path);
    // A missing key counts as removed, so unregistering twice still succeeds.
    return error == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(error);
}

// Filter-mapper side through the object's own IAMovieSetup; other classes have none.
HRESULT SetupClass(const CFactoryTemplate& entry, BOOL bRegister) {
    HRESULT hr = S_OK;
    CUnknown* object = entry.CreateInstance(nullptr, &hr);
    // This reference holds the object until the closing NonDelegatingRelease, also when
    // construction reported a failure through hr.
    if (object) object->NonDelegatingAddRef();
    IAMovieSetup* setup = nullptr;
    if (object && SUCCEEDED(hr)) {
        hr =
            object->NonDelegatingQueryInterface(IID_IAMovieSetup, reinterpret_cast<void**>(&setup));
    } else if (!object && SUCCEEDED(hr)) {
        hr = E_OUTOFMEMORY;
    }
    // Classes that are no filter, or that exist only inside another object, have nothing to map.
    if (hr == E_NOINTERFACE || hr == VFW_E_NEED_OWNER) hr = S_OK;
    if (setup) {
        // The old entry is removed even when registering, so a repeated registration replaces it.
        // Finding no entry is no error, as on a first registration.
        hr = setup->Unregister();
        if (IsNotRegistered(hr)) hr = S_OK;
        if (SUCCEEDED(hr) && bRegister) hr = setup->Register();
        setup->Release();
    }
    if (object) object->NonDelegatingRelease();
    return hr;
}

HRESULT ModulePath(WCHAR (&path)[MAX_PATH]) {
    const DWORD length = GetModuleFileNameW(g_hInst, path, MAX_PATH);
    if (length == 0) return HRESULT_FROM_WIN32(GetLastError());
    // A path that does not fit comes back cut, with length MAX_PATH; it is refused so that no
    // truncated path gets registered.
    if (length >= MAX_PATH) return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    return S_OK;
}

HRESULT RegisterAll(BOOL bRegister) {
    WCHAR path[MAX_PATH];
    if (bRegister) {
        const HRESULT hr = ModulePath(path);
        if (FAILED(hr)) return hr;
    }
    // Unregistration undoes registration in reverse.
    for (int n = 0; n < g_cTemplates; ++n) {
        // With three templates the order is 0, 1, 2 when registering and 2, 1, 0 when
        // unregistering.
        const CFactoryTemplate& entry = g_Templates[bRegister ? n : g_cTemplates - 1 - n];
        // The mapper needs the class key to exist; unregistering removes it last.
        HRESULT hr = bRegister ? WriteServerKeys(entry, path) : S_OK;
        if (SUCCEEDED(hr)) hr = SetupClass(entry, bRegister);
        if (SUCCEEDED(hr) && !bRegister) hr = DeleteServerKeys(entry);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

}  // namespace

STDAPI AMovieDllRegisterServer2(BOOL bRegister) {
    // Under regsvr32 COM is already initialised (S_FALSE); a bare caller may not have done it.
    const HRESULT init = CoInitialize(nullptr);
    const HRESULT hr = RegisterAll(bRegister);
    // S_FALSE is a success code and needs its CoUninitialize too. A failure such as
    // RPC_E_CHANGED_MODE owes none, and the run has gone ahead in the apartment the thread already
    // had.
    if (SUCCEEDED(init)) CoUninitialize();
    return hr;
}

STDAPI AMovieDllRegisterServer() { return AMovieDllRegisterServer2(TRUE); }

STDAPI AMovieDllUnregisterServer() { return AMovieDllRegisterServer2(FALSE); }
