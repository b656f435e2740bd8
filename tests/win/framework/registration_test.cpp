// What registering a plug-in leaves for a host: both classes' keys, one library in the plug-in
// folder, the mapper's record; and unregistering removes all of it.
#include <string>

#include "class_registry.h"
#include "every_plugin_fixture.h"

namespace {

// Widens each char by value with no code page, which is right for ASCII names only.
std::wstring Widened(const char* text) { return std::wstring(text, text + strlen(text)); }

// If the variable is unset the zeroed buffer gives an empty string, and the library comparison
// then fails instead of reading garbage. The buffer holds 259 characters and the terminator.
std::wstring PluginDirectory() {
    WCHAR directory[MAX_PATH] = {};
    GetEnvironmentVariableW(L"CORVANE_PLUGIN_DIR", directory, MAX_PATH);
    return directory;
}

class RegistrationTest : public EveryPluginTest {
  public:
    std::wstring FilterKey() const { return L"CLSID\\" + GuidText(entry().filterClsid); }
    std::wstring PageKey() const { return L"CLSID\\" + GuidText(entry().pageClsid); }
    std::wstring MapperKey() const { return L"Filter\\" + GuidText(entry().filterClsid); }
    std::wstring Library() const {
        return PluginDirectory() + L"\\" + Widened(entry().name) + L".dll";
    }
};

// Asks the filter mapper for filters accepting audio of whatever subtype, then looks for the class
// ID in each moniker's display name. The minimum merit of 0 matters: a higher floor could leave
// out filters registered with a merit as low as the 0x00200000 checked below.
bool ListedByTheMapper(const CLSID& clsid) {
    ComPtr<IFilterMapper2> mapper;
    EXPECT_EQ(S_OK, CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IFilterMapper2, &mapper));
    // The EXPECT above does not stop the function, so without this return a failed creation would
    // go on to a null mapper.
    if (!mapper) return false;
    ComPtr<IEnumMoniker> found;
    // One input type is a pair of GUIDs, major type then subtype, which is why the call passes a
    // count of 1 for this array of two.
    GUID audio[2] = {MEDIATYPE_Audio, GUID_NULL};
    EXPECT_EQ(S_OK,
              mapper->EnumMatchingFilters(&found, 0, FALSE, 0, TRUE, 1, audio, nullptr, nullptr,
                                          FALSE, FALSE, 0, nullptr, nullptr, nullptr));
    bool listed = false;
    // The enumerator can be null when nothing matched, hence the test of found before Next.
    // Resetting releases each moniker before the next is fetched.
    for (ComPtr<IMoniker> moniker; found && found->Next(1, &moniker, nullptr) == S_OK;
         moniker.Reset()) {
        LPOLESTR name = nullptr;
        moniker->GetDisplayName(nullptr, nullptr, &name);
        // A substring search, because the display name holds more than the class ID. The name
        // stays null if GetDisplayName fails, and CoTaskMemFree accepts null.
        if (name && std::wstring(name).find(GuidText(clsid)) != std::wstring::npos) listed = true;
        CoTaskMemFree(name);
    }
    return listed;
}

TEST_P(RegistrationTest, NamesBothClassesInOneLibraryAndRecordsTheFilterWithTheMapper) {
    const std::wstring name = entry().filterName;
    EXPECT_EQ(name, ReadString(FilterKey(), nullptr));
    EXPECT_EQ(name + L" Property Page", ReadString(PageKey(), nullptr));
    for (const std::wstring& key : {FilterKey(), PageKey()}) {
        EXPECT_EQ(L"Both", ReadString(key + L"\\InprocServer32", L"ThreadingModel")) << key;
        // Compared without regard to case, as Windows paths are; the registered path may differ in
        // case from the one built here.
        EXPECT_EQ(
            0, _wcsicmp(Library().c_str(), ReadString(key + L"\\InprocServer32", nullptr).c_str()))
            << ReadString(key + L"\\InprocServer32", nullptr);
    }

    EXPECT_TRUE(ListedByTheMapper(entry().filterClsid));
    EXPECT_EQ(name, ReadString(MapperKey(), nullptr));
    // On input, size is the room in bytes. A failed read leaves merit at 0, so the value check
    // fails as well.
    DWORD merit = 0, size = sizeof(merit);
    EXPECT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CLASSES_ROOT, FilterKey().c_str(), L"Merit",
                                          RRF_RT_REG_DWORD, nullptr, &merit, &size));
    EXPECT_EQ(0x00200000u, merit);
    const std::wstring audioTypes = L"\\Types\\" + GuidText(MEDIATYPE_Audio);
    EXPECT_TRUE(KeyExists(FilterKey() + L"\\Pins\\Input" + audioTypes));
    EXPECT_TRUE(KeyExists(FilterKey() + L"\\Pins\\Output" + audioTypes));
}

// Cases defined after this line are still included, since GoogleTest pairs fixtures with their
// parameters when the program starts.
CORVANE_FOR_EVERY_PLUGIN(RegistrationTest);

using ServerEntry = HRESULT(STDAPICALLTYPE*)();

// Takes the real registration away and puts it back through the DLL's own exports, so other cases
// that need the plug-in registered depend on this one reaching the second call.
TEST_P(RegistrationTest, UnregistrationRemovesEverythingAndRegistrationRestoresIt) {
    const HMODULE library = LoadLibraryW(Library().c_str());
    ASSERT_TRUE(library);
    auto entryPoint = [&](const char* name) {
        return reinterpret_cast<ServerEntry>(
            reinterpret_cast<void*>(GetProcAddress(library, name)));
    };
    const ServerEntry unregister = entryPoint("DllUnregisterServer");
    const ServerEntry reregister = entryPoint("DllRegisterServer");
    // Both exports must be found before the first is called; otherwise the plug-in could be
    // unregistered with no way here to restore it.
    ASSERT_TRUE(unregister && reregister);

    // The removal checks are EXPECTs, not ASSERTs, so that a key left behind does not stop the
    // case before it registers the plug-in again.
    EXPECT_EQ(S_OK, unregister());
    EXPECT_FALSE(KeyExists(FilterKey()));
    EXPECT_FALSE(KeyExists(PageKey()));
    EXPECT_FALSE(KeyExists(MapperKey()));
    EXPECT_EQ(S_OK, reregister());
    EXPECT_TRUE(KeyExists(FilterKey() + L"\\Pins\\Input"));
    EXPECT_TRUE(KeyExists(PageKey() + L"\\InprocServer32"));
    EXPECT_TRUE(KeyExists(MapperKey()));
    EXPECT_TRUE(ListedByTheMapper(entry().filterClsid));
    FreeLibrary(library);
}

}  // namespace
