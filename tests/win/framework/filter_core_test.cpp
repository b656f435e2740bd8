// The filter's COM surface: interfaces and their shared count, pages, class id, media types and
// the registration a host finds.
#include "broadener_fixture.h"

#include <mmreg.h>

#include <string>

namespace {

// Reads the count without changing it: the AddRef is undone by the Release, whose return value is
// the number of references left.
ULONG CountOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

TEST_F(BroadenerTest, InterfacesShareOneReferenceCount) {
    // The baseline holds whatever references the fixture already has, so the test depends on
    // differences and not on an absolute count.
    const ULONG before = CountOf(filter.Get());
    const IID* iids[] = {
        &IID_IBroadenerParams, &IID_ISpecifyPropertyPages, &IID_IPersistStream, &IID_IEffectPresets,
        &IID_IBaseFilter,      &IID_IMediaFilter,          &IID_IPersist,       &IID_IUnknown};
    // Keeps one reference per interface alive until the end of the test; the loop's own pointer is
    // released with each iteration.
    std::vector<ComPtr<IUnknown>> held;
    for (const IID* iid : iids) {
        ComPtr<IUnknown> object;
        ASSERT_EQ(S_OK, filter->QueryInterface(*iid, &object));
        held.push_back(object);
    }
    // Eight queried interfaces must raise the one count by eight. An interface that kept a
    // separate count would not show up in this number.
    EXPECT_EQ(before + held.size(), CountOf(filter.Get()));
    ComPtr<IUnknown> viaParams;
    ASSERT_EQ(S_OK, params->QueryInterface(IID_IEffectPresets, &viaParams));
    // Reads the count from the parameter interface after one more query made through it, and
    // expects the baseline plus nine, so both pointers must lead to the same counter.
    EXPECT_EQ(before + held.size() + 1, CountOf(params.Get()));
    ComPtr<IUnknown> none;
    EXPECT_EQ(E_NOINTERFACE, filter->QueryInterface(IID_IDispatch, &none));
}

TEST_F(BroadenerTest, NamesItsPageAndClass) {
    ComPtr<ISpecifyPropertyPages> pages;
    ASSERT_EQ(S_OK, filter.As(&pages));
    // A null out-pointer has to be answered with an error code instead of being written through;
    // GetClassID is held to the same rule at the end of this test.
    EXPECT_EQ(E_POINTER, pages->GetPages(nullptr));
    CAUUID list{};
    ASSERT_EQ(S_OK, pages->GetPages(&list));
    ASSERT_EQ(1u, list.cElems);
    EXPECT_TRUE(IsEqualGUID(BroadenerTraits::kPageClsid, list.pElems[0]));
    // The callee allocated the array with the COM task allocator, and it belongs to the caller
    // once GetPages succeeds.
    CoTaskMemFree(list.pElems);

    CLSID viaFilter{}, viaStream{};
    // GetClassID is inherited from IPersist by both interfaces, so the class is checked along each
    // path.
    EXPECT_EQ(S_OK, filter->GetClassID(&viaFilter));
    EXPECT_EQ(S_OK, persist->GetClassID(&viaStream));
    EXPECT_TRUE(IsEqualGUID(BroadenerTraits::kFilterClsid, viaFilter));
    EXPECT_TRUE(IsEqualGUID(BroadenerTraits::kFilterClsid, viaStream));
    EXPECT_EQ(E_POINTER, persist->GetClassID(nullptr));
}

// One media type to offer and the answer expected. The fields go into the format block and the
// AM_MEDIA_TYPE as they stand, so a row can describe a type that contradicts itself.
struct TypeCase {
    const char* name;
    GUID major;
    WORD tag;
    WORD channels;
    DWORD rate;
    WORD bits;
    ULONG formatBytes;
    BOOL temporal;
    GUID subformat;
    bool accepted;
};

// Asks for the pin by its identifier first. If that gives nothing, the first enumerated pin is
// used without looking at its direction, so the fallback depends on the filter listing its input
// first. The result can be null, which the caller has to check.
ComPtr<IPin> InputPinOf(IBaseFilter* filter) {
    ComPtr<IPin> pin;
    filter->FindPin(L"In", &pin);
    if (!pin) {
        ComPtr<IEnumPins> pins;
        filter->EnumPins(&pins);
        pins->Next(1, &pin, nullptr);
    }
    return pin;
}

TEST_F(BroadenerTest, AcceptsOnlyAudioItCanWalk) {
    // Extensible subformats share their GUIDs with the media subtypes.
    const GUID pcm = MEDIASUBTYPE_PCM, ieee = MEDIASUBTYPE_IEEE_FLOAT;
    // Rows expected to fail under the WAVE_FORMAT_PCM tag differ from the first row in one field,
    // the one their name mentions. To cover a new rule, copy the first row and change only the
    // field in question, so that no other check can cause the refusal.
    const TypeCase cases[] = {
        {"16-bit stereo PCM", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 2, 44100, 16, 18, FALSE, {}, true},
        {"float mono, odd tag", MEDIATYPE_Audio, 0x1234, 1, 8000, 32, 16, FALSE, {}, true},
        {"extensible float", MEDIATYPE_Audio, WAVE_FORMAT_EXTENSIBLE, 2, 96000, 32, 40, FALSE, ieee,
         true},
        {"extensible 16-bit", MEDIATYPE_Audio, WAVE_FORMAT_EXTENSIBLE, 2, 48000, 16, 40, FALSE, pcm,
         true},
        {"24-bit", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 2, 44100, 24, 18, FALSE, {}, false},
        {"8-bit", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 2, 44100, 8, 18, FALSE, {}, false},
        {"14-byte format", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 2, 44100, 16, 14, FALSE, {}, false},
        {"temporally compressed",
         MEDIATYPE_Audio,
         WAVE_FORMAT_PCM,
         2,
         44100,
         16,
         18,
         TRUE,
         {},
         false},
        {"video", MEDIATYPE_Video, WAVE_FORMAT_PCM, 2, 44100, 16, 18, FALSE, {}, false},
        {"no channels", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 0, 44100, 16, 18, FALSE, {}, false},
        {"six channels", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 6, 44100, 16, 18, FALSE, {}, false},
        {"rate 0", MEDIATYPE_Audio, WAVE_FORMAT_PCM, 2, 0, 16, 18, FALSE, {}, false},
        {"rate above 2^31-1",
         MEDIATYPE_Audio,
         WAVE_FORMAT_PCM,
         2,
         0x80000000u,
         16,
         18,
         FALSE,
         {},
         false},
        {"32-bit integer PCM",
         MEDIATYPE_Audio,
         WAVE_FORMAT_PCM,
         2,
         44100,
         32,
         18,
         FALSE,
         {},
         false},
        {"extensible 32-bit PCM", MEDIATYPE_Audio, WAVE_FORMAT_EXTENSIBLE, 2, 44100, 32, 40, FALSE,
         pcm, false},
    };
    ComPtr<IPin> input = InputPinOf(filter.Get());
    ASSERT_TRUE(input);
    for (const TypeCase& c : cases) {
        // Zeroed afresh for each row and always the full extensible size, so a row claiming 14 or
        // 18 bytes still points at valid memory. cbSize is never set and stays 0, even in the
        // extensible rows.
        WAVEFORMATEXTENSIBLE format{};
        format.Format.wFormatTag = c.tag;
        format.Format.nChannels = c.channels;
        format.Format.nSamplesPerSec = c.rate;
        format.Format.wBitsPerSample = c.bits;
        // Kept consistent with the row, so the block size is not what gets it refused: one 32-bit
        // channel gives 4 bytes a frame, and at 8000 Hz that makes 32000 bytes a second.
        format.Format.nBlockAlign = static_cast<WORD>(c.channels * c.bits / 8);
        format.Format.nAvgBytesPerSec = c.rate * format.Format.nBlockAlign;
        format.SubFormat = c.subformat;
        AM_MEDIA_TYPE type{};
        type.majortype = c.major;
        type.subtype = MEDIASUBTYPE_PCM;
        type.bTemporalCompression = c.temporal;
        type.formattype = FORMAT_WaveFormatEx;
        type.cbFormat = c.formatBytes;
        type.pbFormat = reinterpret_cast<BYTE*>(&format);
        // A refusal may come back as S_FALSE, a success code, so only equality with S_OK counts as
        // acceptance.
        EXPECT_EQ(c.accepted, input->QueryAccept(&type) == S_OK) << c.name;
    }
    AM_MEDIA_TYPE noFormat{};
    noFormat.majortype = MEDIATYPE_Audio;
    noFormat.cbFormat = 18;
    EXPECT_NE(S_OK, input->QueryAccept(&noFormat)) << "null format block";
}

// A null value name reads the key's default value. A missing key, a missing value and text too
// long for the buffer all give "<missing>", which then appears in the failed comparison's message.
// The size passed in is in bytes, not characters.
std::wstring RegistryString(const std::wstring& key, const wchar_t* value) {
    WCHAR data[MAX_PATH] = {};
    DWORD size = sizeof(data);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS) {
        return L"<missing>";
    }
    return data;
}

// A failure to open for whatever reason, denied access included, counts as absent.
bool KeyExists(const std::wstring& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(handle);
    return true;
}

// The registry form with braces has 38 characters, 39 with the terminator, so 40 is enough.
std::wstring GuidText(const GUID& guid) {
    WCHAR text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

TEST_F(BroadenerTest, RegistrationNamesBothClassesAndTheMapperEntry) {
    const std::wstring filterKey = L"CLSID\\" + GuidText(BroadenerTraits::kFilterClsid);
    const std::wstring pageKey = L"CLSID\\" + GuidText(BroadenerTraits::kPageClsid);
    // The names are compared exactly, including the two spaces after "Corvane-DX".
    EXPECT_EQ(L"Corvane-DX  More Stereo", RegistryString(filterKey, nullptr));
    EXPECT_EQ(L"Corvane-DX  More Stereo Property Page", RegistryString(pageKey, nullptr));
    for (const std::wstring& key : {filterKey, pageKey}) {
        // "Both" lets COM create the object directly in a single-threaded or a multithreaded
        // apartment, without a proxy in between.
        EXPECT_EQ(L"Both", RegistryString(key + L"\\InprocServer32", L"ThreadingModel"));
        const std::wstring server = RegistryString(key + L"\\InprocServer32", nullptr);
        // Only the file name is looked for, since the folder in the path depends on where the DLL
        // was registered from. The search respects case.
        EXPECT_NE(std::wstring::npos, server.find(L"broadener.dll")) << server;
    }

    ComPtr<IFilterMapper2> mapper;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IFilterMapper2, &mapper));
    ComPtr<IEnumMoniker> found;
    // The mapper reads the array as pairs of major type and subtype, so these two GUIDs are one
    // pair, which is why the count passed below is 1. GUID_NULL as the subtype matches any.
    GUID audio[2] = {MEDIATYPE_Audio, GUID_NULL};
    // Asks for filters with an input pin that takes audio. Inexact matching with a lowest merit of
    // 0 keeps low-merit filters in the result, so the filter's own merit cannot hide it.
    ASSERT_EQ(S_OK,
              mapper->EnumMatchingFilters(&found, 0, FALSE, 0, TRUE, 1, audio, nullptr, nullptr,
                                          FALSE, FALSE, 0, nullptr, nullptr, nullptr));
    bool listed = false;
    for (ComPtr<IMoniker> moniker; found->Next(1, &moniker, nullptr) == S_OK; moniker.Reset()) {
        LPOLESTR name = nullptr;
        moniker->GetDisplayName(nullptr, nullptr, &name);
        // The display name carries the filter's class id as text, so the entry is found by that id
        // and not by a name another filter could share. GetDisplayName can leave the name null,
        // hence the first test.
        if (name && std::wstring(name).find(GuidText(BroadenerTraits::kFilterClsid)) !=
                        std::wstring::npos) {
            listed = true;
        }
        CoTaskMemFree(name);
    }
    EXPECT_TRUE(listed);
    DWORD merit = 0, size = sizeof(merit);
    EXPECT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CLASSES_ROOT, filterKey.c_str(), L"Merit",
                                          RRF_RT_REG_DWORD, nullptr, &merit, &size));
    EXPECT_EQ(0x00200000u, merit);
    // The mapper data lies under the filter's own class key, as Pins, the pin's name, Types and
    // then the major type. Both pins must offer audio there.
    const std::wstring audioTypes = L"\\Types\\" + GuidText(MEDIATYPE_Audio);
    EXPECT_TRUE(KeyExists(filterKey + L"\\Pins\\Input" + audioTypes));
    EXPECT_TRUE(KeyExists(filterKey + L"\\Pins\\Output" + audioTypes));
}

}  // namespace

namespace {

using ServerEntry = HRESULT(STDAPICALLTYPE*)();

// Works on the machine's real registration, which other tests read, so the test has to leave the
// plug-in registered again. The checks between the two calls are non-fatal for that reason: a
// failed one still lets reregister run.
TEST_F(BroadenerTest, UnregistrationRemovesEverythingAndRegistrationRestoresIt) {
    char directory[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA("CORVANE_PLUGIN_DIR", directory, MAX_PATH), 0u);
    const HMODULE library = LoadLibraryA((std::string(directory) + "\\broadener.dll").c_str());
    ASSERT_TRUE(library);
    auto entry = [&](const char* name) {
        return reinterpret_cast<ServerEntry>(
            reinterpret_cast<void*>(GetProcAddress(library, name)));
    };
    const ServerEntry unregister = entry("DllUnregisterServer");
    const ServerEntry reregister = entry("DllRegisterServer");
    // Both entry points must be found before anything is removed; otherwise the plug-in could be
    // unregistered with no means of restoring it.
    ASSERT_TRUE(unregister && reregister);

    const std::wstring filterKey = L"CLSID\\" + GuidText(BroadenerTraits::kFilterClsid);
    const std::wstring pageKey = L"CLSID\\" + GuidText(BroadenerTraits::kPageClsid);
    // Besides the two class keys, the filter has an entry under Filter, and unregistering must
    // remove that one as well.
    const std::wstring mapperKey = L"Filter\\" + GuidText(BroadenerTraits::kFilterClsid);
    EXPECT_EQ(S_OK, unregister());
    EXPECT_FALSE(KeyExists(filterKey));
    EXPECT_FALSE(KeyExists(pageKey));
    EXPECT_FALSE(KeyExists(mapperKey));
    EXPECT_EQ(S_OK, reregister());
    EXPECT_TRUE(KeyExists(filterKey + L"\\Pins\\Input"));
    EXPECT_TRUE(KeyExists(pageKey + L"\\InprocServer32"));
    EXPECT_TRUE(KeyExists(mapperKey));
    // Only after the last call through unregister and reregister, because their addresses point
    // into this library.
    FreeLibrary(library);
}

}  // namespace
