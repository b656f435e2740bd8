/*
 * Builds and takes apart saved streams around a plug-in's parameter block, and gives each test a
 * new COM filter with the interfaces its cases use. SetUp starts COM, creates the filter, queries
 * its interfaces and opens the port; TearDown lets go of them before it ends COM. LoadClean wraps
 * a block with StreamFor and loads it, and SavedBlock goes the other way, saving the filter and
 * cutting off what precedes the block.
 */
#include "every_plugin_fixture.h"

#include <cstring>

using corvane::BlockLayout;
using Microsoft::WRL::ComPtr;

// Twelve characters of two bytes make the 24-byte prefix, then 4 check bytes and a 16-byte IID
// make the 20-byte header. The block therefore starts at byte 44, where SavedBlock cuts.
Bytes StreamFor(const PluginEntry& entry, const Bytes& block) {
    Bytes bytes;
    for (char c : std::string("00000000000 ")) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(0);
    }
    // The check value is the block's size plus 40, then the interface's IID.
    const std::int32_t check = static_cast<std::int32_t>(block.size()) + 40;
    const BYTE* checkBytes = reinterpret_cast<const BYTE*>(&check);
    bytes.insert(bytes.end(), checkBytes, checkBytes + sizeof(check));
    const BYTE* iid = reinterpret_cast<const BYTE*>(&entry.paramsIid);
    bytes.insert(bytes.end(), iid, iid + sizeof(IID));
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// A word not found among the levels and the rows' value, low and high counts as an int.
// ScrambledBlock relies on this to choose which type to write.
bool IsFloatWord(const BlockLayout& layout, std::size_t offset) {
    if (offset == layout.levelL || offset == layout.levelR) return true;
    for (int row = 0; row < layout.rows; ++row) {
        if (offset == layout.value[row] || offset == layout.low[row] ||
            offset == layout.high[row]) {
            return true;
        }
    }
    return false;
}

void EveryPluginTest::SetUp() {
    // S_FALSE, for a thread where COM is already initialized, passes too; it also needs the
    // matching CoUninitialize in TearDown.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    filter = NewFilter();
    ASSERT_TRUE(filter);
    ASSERT_EQ(S_OK, filter->QueryInterface(entry().paramsIid,
                                           reinterpret_cast<void**>(params.GetAddressOf())));
    ASSERT_EQ(S_OK, filter.As(&persist));
    ASSERT_EQ(S_OK, filter.As(&presets));
    port = PortOn(filter.Get());
    ASSERT_TRUE(port);
    // The cases start from a clean filter; one that is dirty when new says so in its traits.
    EXPECT_EQ(entry().initialDirty, IsDirty());
    if (IsDirty()) MakeClean();
}

void EveryPluginTest::TearDown() {
    // The COM pointers must go before CoUninitialize, which can unload the DLL holding their code.
    // The test framework also calls this after a failed SetUp, when some of them are still null;
    // resetting those does nothing.
    port.reset();
    params.Reset();
    persist.Reset();
    presets.Reset();
    filter.Reset();
    CoUninitialize();
}

ComPtr<IBaseFilter> EveryPluginTest::NewFilter() const { return CreateFilter(entry().filterClsid); }

std::unique_ptr<corvane::ParamsPort> EveryPluginTest::PortOn(IUnknown* object) const {
    HRESULT hr = S_OK;
    std::unique_ptr<corvane::ParamsPort> opened(entry().queryPort(object, &hr));
    EXPECT_EQ(S_OK, hr);
    return opened;
}

Bytes EveryPluginTest::DefaultBlock() const {
    const BYTE* bytes = static_cast<const BYTE*>(entry().defaults);
    return Bytes(bytes, bytes + entry().layout.size);
}

Bytes EveryPluginTest::ScrambledBlock() const {
    Bytes block(entry().layout.size);
    for (std::size_t offset = 0; offset + 4 <= block.size(); offset += 4) {
        const int word = static_cast<int>(offset / 4);
        if (IsFloatWord(entry().layout, offset)) {
            // The word's index makes each value distinct: at offset 8, word 2, a float is 1002.5
            // and an int is 302.
            const float value = 1000.5f + static_cast<float>(word);
            std::memcpy(&block[offset], &value, 4);
        } else {
            const std::int32_t value = 300 + word;
            std::memcpy(&block[offset], &value, 4);
        }
    }
    return block;
}

Bytes EveryPluginTest::SavedBlock(IUnknown* object) const {
    ComPtr<IPersistStream> saver;
    EXPECT_EQ(S_OK, (object ? object : filter.Get())->QueryInterface(IID_PPV_ARGS(&saver)));
    if (!saver) return {};
    const BOOL wasDirty = saver->IsDirty() == S_OK;
    // A clean filter loses nothing when the save clears its flag, and a dirty one is saved without
    // clearing, so both keep their state.
    const Bytes stream = SavedStream(saver.Get(), /*clearDirty=*/!wasDirty);
    const std::size_t start = kVersionPrefixBytes + kStreamHeaderBytes;
    // A stream shorter than its header would put the start past the end, so it yields an empty
    // block.
    if (stream.size() < start) return {};
    return Bytes(stream.begin() + start, stream.end());
}

void EveryPluginTest::LoadClean(const Bytes& block) {
    ASSERT_EQ(S_OK, LoadStream(filter.Get(), StreamFor(entry(), block)));
    // Must come before MakeClean, because setting the changed flag marks the filter dirty.
    port->SetChanged(0);
    MakeClean();
}

void EveryPluginTest::MakeClean() const {
    ComPtr<IStream> sink;
    CreateStreamOnHGlobal(nullptr, TRUE, &sink);
    // IPersistStream has no call that just clears the dirty flag, so the filter is saved with the
    // clear argument into a stream that is thrown away.
    EXPECT_EQ(S_OK, persist->Save(sink.Get(), TRUE));
}

int EveryPluginTest::Changed() const {
    // If the getter writes nothing, -1 comes back, which a test cannot mistake for a cleared flag
    // of 0.
    int changed = -1;
    port->GetChanged(&changed);
    return changed;
}
