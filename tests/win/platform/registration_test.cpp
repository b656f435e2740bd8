/*
 * Checks that registering this program's COM classes writes what COM and the filter mapper look
 * up, and that unregistering takes it away again. The registration calls work from the g_Templates
 * table, where one entry carries filter setup data and the other has none, so both paths run. Each
 * test registers first, then reads the result back from HKEY_CLASSES_ROOT and by enumerating the
 * mapper. The registry outlives a test, so the fixture unregisters after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "class_registry.h"
#include "test_filters.h"

// {5C0E3A62-6B1F-4C4B-9E7A-1F2D3C4B5A61}
DEFINE_GUID(CLSID_TestPlainObject, 0x5c0e3a62, 0x6b1f, 0x4c4b, 0x9e, 0x7a, 0x1f, 0x2d, 0x3c, 0x4b,
            0x5a, 0x61);

namespace {

// A class without IAMovieSetup, as a property page is: registration skips its mapper step.
class TestPlainObject : public CUnknown {
  public:
    TestPlainObject() : CUnknown(L"TestPlainObject", nullptr) {}
    // The outer object is ignored and the constructor passes nullptr, so this class is never
    // aggregated. On success phr is left as the caller set it.
    static CUnknown* CALLBACK CreateInstance(LPUNKNOWN, HRESULT* phr) {
        auto* object = new (std::nothrow) TestPlainObject;
        if (!object) *phr = E_OUTOFMEMORY;
        return object;
    }
};

}  // namespace

CFactoryTemplate g_Templates[] = {
    {L"Test Invert Filter", &CLSID_TestInvertFilter, TestInvertFilter::CreateInstance, nullptr,
     &kTestInvertSetup},
    {L"Test Plain Object", &CLSID_TestPlainObject, TestPlainObject::CreateInstance, nullptr,
     nullptr},
};
// Must equal the number of entries in g_Templates, because an array's size does not travel with
// the extern table.
int g_cTemplates = 2;

namespace {

std::wstring ClassKey(REFCLSID clsid, const wchar_t* subkey = nullptr) {
    // The path is relative to HKEY_CLASSES_ROOT: with the subkey Pins\Input it is CLSID, the GUID
    // text, then Pins\Input, joined by backslashes.
    std::wstring key = L"CLSID\\" + GuidText(clsid);
    if (subkey) key += std::wstring(L"\\") + subkey;
    return key;
}

DWORD ReadDword(const std::wstring& path, const wchar_t* name) {
    // Stays as the result if the read fails or the value is not a DWORD. It differs from the 0, 1
    // and 0x00200000 that the tests expect, so a missing value cannot pass for one of them.
    DWORD value = 0xFFFFFFFF;
    DWORD bytes = sizeof(value);
    RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &bytes);
    return value;
}

// Whether the mapper lists the test filter for PCM audio input at or above minimumMerit.
bool MapperLists(DWORD minimumMerit) {
    IFilterMapper2* mapper = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFilterMapper2, reinterpret_cast<void**>(&mapper)))) {
        return false;
    }
    // One major type and subtype pair, which is why the call below passes a count of 1 and not 2.
    const GUID types[2] = {MEDIATYPE_Audio, MEDIASUBTYPE_PCM};
    IEnumMoniker* monikers = nullptr;
    bool found = false;
    if (SUCCEEDED(mapper->EnumMatchingFilters(&monikers, 0, FALSE, minimumMerit, TRUE, 1, types,
                                              nullptr, nullptr, FALSE, FALSE, 0, nullptr, nullptr,
                                              nullptr)) &&
        monikers) {
        IMoniker* moniker = nullptr;
        while (!found && monikers->Next(1, &moniker, nullptr) == S_OK) {
            IPropertyBag* bag = nullptr;
            if (SUCCEEDED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag,
                                                 reinterpret_cast<void**>(&bag)))) {
                VARIANT value;
                VariantInit(&value);
                // An entry whose CLSID cannot be read keeps GUID_NULL and so does not match.
                CLSID clsid = GUID_NULL;
                if (SUCCEEDED(bag->Read(L"CLSID", &value, nullptr)) && value.vt == VT_BSTR) {
                    CLSIDFromString(value.bstrVal, &clsid);
                }
                VariantClear(&value);
                found = IsEqualCLSID(clsid, CLSID_TestInvertFilter);
                bag->Release();
            }
            moniker->Release();
        }
        monikers->Release();
    }
    mapper->Release();
    return found;
}

class RegistrationTest : public ::testing::Test {
  protected:
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override {
        // Runs before CoUninitialize because removing the mapper entries needs COM. It also runs
        // after a failed assertion.
        AMovieDllUnregisterServer();
        CoUninitialize();
    }
};

TEST_F(RegistrationTest, RegisterWritesServerKeysAndMapperEntries) {
    ASSERT_EQ(AMovieDllRegisterServer(), S_OK);

    wchar_t module[MAX_PATH];
    // The classes are linked into the test executable, so the registered server path is that of
    // the executable itself.
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    for (const CFactoryTemplate& entry : g_Templates) {
        EXPECT_EQ(ReadString(ClassKey(*entry.m_ClsID), nullptr), entry.m_Name);
        EXPECT_EQ(ReadString(ClassKey(*entry.m_ClsID, L"InprocServer32"), nullptr), module);
        EXPECT_EQ(ReadString(ClassKey(*entry.m_ClsID, L"InprocServer32"), L"ThreadingModel"),
                  L"Both");
    }
    EXPECT_EQ(ReadDword(ClassKey(CLSID_TestInvertFilter), L"Merit"), 0x00200000u);
    EXPECT_EQ(ReadDword(ClassKey(CLSID_TestInvertFilter, L"Pins\\Input"), L"Direction"), 0u);
    EXPECT_EQ(ReadDword(ClassKey(CLSID_TestInvertFilter, L"Pins\\Output"), L"Direction"), 1u);
    EXPECT_FALSE(KeyExists(ClassKey(CLSID_TestPlainObject, L"Pins")));
    // The filter's merit is 0x00200000, so a minimum of 0 lists it and a minimum just one above
    // its merit leaves it out.
    EXPECT_TRUE(MapperLists(0));
    EXPECT_FALSE(MapperLists(0x00200001));
}

TEST_F(RegistrationTest, RegisteringTwiceSucceeds) {
    ASSERT_EQ(AMovieDllRegisterServer(), S_OK);
    EXPECT_EQ(AMovieDllRegisterServer(), S_OK);
    EXPECT_TRUE(MapperLists(0));
}

TEST_F(RegistrationTest, UnregisterRemovesEverything) {
    ASSERT_EQ(AMovieDllRegisterServer(), S_OK);
    ASSERT_EQ(AMovieDllUnregisterServer(), S_OK);
    for (const CFactoryTemplate& entry : g_Templates) {
        EXPECT_FALSE(KeyExists(ClassKey(*entry.m_ClsID)));
    }
    EXPECT_FALSE(MapperLists(0));
    // Nothing is registered by now, and unregistering must still succeed; TearDown then does it
    // once more.
    EXPECT_EQ(AMovieDllUnregisterServer(), S_OK);
}

}  // namespace
