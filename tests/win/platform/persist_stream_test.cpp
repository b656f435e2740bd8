/*
 * Checks how CPersistStream frames an object's data: a text version number with an end mark, then
 * the object's own bytes. A small persistent object with a settable version and payload is saved
 * to and loaded from memory streams. Some tests read the saved prefix directly, and others feed
 * Load handmade prefixes, good and bad. A stream has one position for reading and writing, so it
 * must be rewound between a save and a load.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_filters.h"

namespace {

// A persistent object whose own data is one DWORD.
class TestPersist : public CPersistStream {
  public:
    TestPersist() : CPersistStream(nullptr, nullptr) {}
    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The counts are fixed because the objects live on the stack and must not be deleted through
    // Release.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetClassID(CLSID* clsid) override {
        *clsid = GUID_NULL;
        return S_OK;
    }
    // Covers only the object's own data; GetSizeMax adds the 24 bytes of the prefix.
    int SizeMax() override { return sizeof(DWORD); }
    HRESULT WriteToStream(IStream* stream) override {
        return stream->Write(&payload, sizeof(payload), nullptr);
    }
    HRESULT ReadFromStream(IStream* stream) override {
        // Counted so that a test can tell whether Load went on to the data after a bad prefix.
        ++reads;
        return stream->Read(&payload, sizeof(payload), nullptr);
    }
    DWORD GetSoftwareVersion() override { return version; }
    DWORD FileVersion() const { return mPS_dwFileVersion; }

    DWORD payload = 0x11223344;
    DWORD version = 0;
    int reads = 0;
};

// Returns a stream rewound to its start, which the caller must release. TRUE makes that last
// release free the memory too. A length of 0 gives an empty stream, and bytes may then be null.
IStream* StreamOf(const void* bytes, size_t length) {
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    if (length) stream->Write(bytes, static_cast<ULONG>(length), nullptr);
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    return stream;
}

std::wstring SavedPrefix(TestPersist& object) {
    IStream* stream = StreamOf(nullptr, 0);
    EXPECT_EQ(object.Save(stream, TRUE), S_OK);
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    wchar_t prefix[12];
    stream->Read(prefix, sizeof(prefix), nullptr);
    stream->Release();
    // The prefix has no terminator, so the length is given: 12 units of two bytes, 24 bytes in
    // all.
    return std::wstring(prefix, 12);
}

TEST(PersistStreamTest, SaveWritesTwelveUnitPrefixThenData) {
    TestPersist object;
    EXPECT_EQ(SavedPrefix(object), L"00000000000 ");
    object.version = 42;
    EXPECT_EQ(SavedPrefix(object), L"00000000042 ");

    ULARGE_INTEGER size = {};
    EXPECT_EQ(object.GetSizeMax(&size), S_OK);
    EXPECT_EQ(size.QuadPart, 24u + sizeof(DWORD));
}

TEST(PersistStreamTest, SaveClearsOrSetsDirtyFlag) {
    TestPersist object;
    EXPECT_EQ(object.IsDirty(), S_FALSE);
    object.SetDirty(TRUE);
    EXPECT_EQ(object.IsDirty(), S_OK);
    IStream* stream = StreamOf(nullptr, 0);
    EXPECT_EQ(object.Save(stream, TRUE), S_OK);
    EXPECT_EQ(object.IsDirty(), S_FALSE);
    // Saving with FALSE does more than leave the flag alone: the object was clean after the save
    // before, and is dirty after this one.
    EXPECT_EQ(object.Save(stream, FALSE), S_OK);
    EXPECT_EQ(object.IsDirty(), S_OK);
    stream->Release();
}

TEST(PersistStreamTest, SaveThenLoadRoundTrips) {
    TestPersist saved;
    saved.payload = 0xCAFEF00D;
    saved.version = 3;
    IStream* stream = StreamOf(nullptr, 0);
    ASSERT_EQ(saved.Save(stream, TRUE), S_OK);
    stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    TestPersist loaded;
    EXPECT_EQ(loaded.Load(stream), S_OK);
    EXPECT_EQ(loaded.payload, 0xCAFEF00Du);
    EXPECT_EQ(loaded.FileVersion(), 3u);
    stream->Release();
}

struct PrefixCase {
    const char* name;
    std::wstring text;
    size_t extraBytes;  // a trailing odd byte makes the last read short
    HRESULT expected;
    DWORD version;
};

TEST(PersistStreamTest, LoadParsesPrefix) {
    // Prefixes shorter than 12 units must load too, so the end mark, not a fixed length, decides
    // where the data begins. The nul case gives its length because the string would otherwise end
    // before the mark. A version of -5 comes back as the DWORD 4294967291.
    const PrefixCase cases[] = {
        {"blank", std::wstring(L"00000000007 "), 0, S_OK, 7},
        {"tab", L"12\t", 0, S_OK, 12},
        {"carriage return", L"12\r", 0, S_OK, 12},
        {"line feed", L"12\n", 0, S_OK, 12},
        {"nul", std::wstring(L"12\0", 3), 0, S_OK, 12},
        {"negative", L"-5 ", 0, S_OK, static_cast<DWORD>(-5)},
        {"letter", L"12x", 0, VFW_E_INVALID_FILE_FORMAT, 0},
        {"letter first", L"x ", 0, VFW_E_INVALID_FILE_FORMAT, 0},
        {"empty", L"", 0, VFW_E_INVALID_FILE_FORMAT, 0},
        {"one odd byte", L"", 1, VFW_E_INVALID_FILE_FORMAT, 0},
        {"digits then end", L"0000", 0, VFW_E_INVALID_FILE_FORMAT, 0},
        {"digit and half", L"1", 1, VFW_E_INVALID_FILE_FORMAT, 0},
        {"minus then end", L"-", 0, VFW_E_INVALID_FILE_FORMAT, 0},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes(reinterpret_cast<const char*>(c.text.data()),
                          c.text.size() * sizeof(wchar_t));
        // A character takes two bytes, so one extra byte leaves half a character: "1" plus one
        // byte is 3 bytes, and the second read comes up short.
        bytes.append(c.extraBytes, '7');
        // These bytes come right after the end mark and load as 0x04030201, low byte first.
        // Reading one character too many or too few would change the payload.
        if (c.expected == S_OK) bytes.append("\x01\x02\x03\x04", 4);
        IStream* stream = StreamOf(bytes.data(), bytes.size());
        TestPersist object;
        EXPECT_EQ(object.Load(stream), c.expected);
        // A refused prefix must stop Load before it touches the object's data.
        EXPECT_EQ(object.reads, c.expected == S_OK ? 1 : 0);
        if (c.expected == S_OK) {
            EXPECT_EQ(object.FileVersion(), c.version);
            EXPECT_EQ(object.payload, 0x04030201u);
        }
        stream->Release();
    }
}

}  // namespace
