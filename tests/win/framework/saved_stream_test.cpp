// The saved stream: the exact bytes of the defaults, a round trip of every word, and refusals of
// truncated, foreign and random streams that leave the filter as it was.
#include <cstring>

#include "every_plugin_fixture.h"
#include "plugin_state.h"
#include "wav_fixture.h"

namespace {

class SavedStreamTest : public EveryPluginTest {
  public:
    // Expects every stream in `streams` to be refused, the filter keeping its block, its
    // cleared changed flag and its clean state.
    template <class Streams>
    void ExpectRefusedAndNothingChanged(const Streams& streams) {
        // The scrambled block, not the defaults, is loaded first, so a refusal that reset the
        // filter to its defaults would show up as a change.
        ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
        const Bytes before = SavedBlock();
        // The filter is not reloaded between streams: if one stream alters it, the later ones fail
        // too, and the first name reported is the cause.
        for (const auto& [name, bytes] : streams) {
            EXPECT_TRUE(FAILED(LoadStream(filter.Get(), bytes))) << name;
            EXPECT_EQ(before, SavedBlock()) << name;
            EXPECT_EQ(0, Changed()) << name;
            EXPECT_FALSE(IsDirty()) << name;
        }
    }
};
CORVANE_FOR_EVERY_PLUGIN(SavedStreamTest);

// The flags are checked before the save, because saving with TRUE clears the dirty flag.
// GetSizeMax is held to the stream's exact length, not merely to an upper bound.
TEST_P(SavedStreamTest, StartsWithTheDefaultsAndSavesThemAsTheExactStream) {
    EXPECT_FALSE(IsDirty());
    EXPECT_EQ(entry().initialChanged, Changed());
    const Bytes expected = StreamFor(entry(), DefaultBlock());
    EXPECT_EQ(expected, SavedStream(persist.Get(), TRUE));
    ULARGE_INTEGER size{};
    EXPECT_EQ(S_OK, persist->GetSizeMax(&size));
    EXPECT_EQ(expected.size(), size.QuadPart);
}

TEST_P(SavedStreamTest, EveryWordRoundTripsAndALoadRaisesChangedAndDirty) {
    const Bytes scrambled = ScrambledBlock();
    ASSERT_EQ(S_OK, LoadStream(filter.Get(), StreamFor(entry(), scrambled)));
    EXPECT_EQ(scrambled, SavedBlock());
    EXPECT_EQ(1, Changed());
    EXPECT_TRUE(IsDirty());

    // A second filter, loaded from what the first one saved, shows that the stream alone carries
    // the whole block. The first load used a stream built by the test, so both directions are
    // covered.
    const ComPtr<IBaseFilter> fresh = NewFilter();
    ASSERT_EQ(S_OK, LoadStream(fresh.Get(), SavedStream(filter.Get())));
    EXPECT_EQ(scrambled, SavedBlock(fresh.Get()));
}

TEST_P(SavedStreamTest, AStateFileRoundTripsThroughTheHostsCommands) {
    ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
    const std::wstring path =
        TempWavPath((L"corvane-state-" + std::to_wstring(GetCurrentProcessId()) + L".bin").c_str());
    std::string error;
    PendingFile file;
    ASSERT_EQ(S_OK, file.Create(path));
    ASSERT_EQ(S_OK, SaveState(filter.Get(), &file, &error)) << error;
    ASSERT_EQ(S_OK, KeepTogether({&file}));
    const ComPtr<IBaseFilter> fresh = NewFilter();
    ASSERT_EQ(S_OK, LoadStateFile(fresh.Get(), path, &error)) << error;
    EXPECT_EQ(ScrambledBlock(), SavedBlock(fresh.Get()));
    DeleteFileW(path.c_str());
}

TEST_P(SavedStreamTest, TruncatedStreamsAreRefusedAndChangeNothing) {
    const Bytes whole = StreamFor(entry(), DefaultBlock());
    std::vector<std::pair<std::string, Bytes>> cases;
    // Runs from the empty stream to one byte short of the whole. The full length is left out
    // because that stream is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        cases.push_back({"cut at " + std::to_string(length),
                         Bytes(whole.begin(), whole.begin() + static_cast<long>(length))});
    }
    ExpectRefusedAndNothingChanged(cases);
}

// Each altered stream is wrong in one respect and otherwise well formed, so a refusal can be
// traced to that check.
TEST_P(SavedStreamTest, ForeignStreamsAreRefusedAndChangeNothing) {
    const Bytes good = StreamFor(entry(), DefaultBlock());
    const std::int32_t blockSize = static_cast<std::int32_t>(entry().layout.size);
    // Overwrites the four bytes after the version prefix in a copy of the good stream. For a
    // 100-byte block the two cases below write 120 and 144; going by the second label, the right
    // value would be 140.
    auto withCheckValue = [&](std::int32_t value) {
        Bytes bytes = good;
        std::memcpy(&bytes[kVersionPrefixBytes], &value, sizeof(value));
        return bytes;
    };
    Bytes otherIid = good;
    // The IID follows the four-byte check value. Flipping a bit, unlike storing a fixed byte, is
    // certain to change it.
    otherIid[kVersionPrefixBytes + 4] ^= 0x80;
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"check value is the remaining length", withCheckValue(blockSize + 20)},
        {"check value of a block 4 bytes longer", withCheckValue(blockSize + 44)},
        {"another interface's IID", otherIid},
    };
    Bytes longer = DefaultBlock();  // the same IID with a block 16 bytes longer
    longer.insert(longer.end(), 16, 0);
    cases.push_back({"same IID, longer block", StreamFor(entry(), longer)});
    for (std::size_t i = 0; i < kEveryPluginCount; ++i) {
        const PluginEntry& other = kEveryPlugin[i];
        // The plug-in's own default stream would be accepted, so it must be skipped.
        if (IsEqualCLSID(other.filterClsid, entry().filterClsid)) continue;
        const BYTE* block = static_cast<const BYTE*>(other.defaults);
        cases.push_back({std::string(other.name) + "'s default stream",
                         StreamFor(other, Bytes(block, block + other.layout.size))});
    }
    ExpectRefusedAndNothingChanged(cases);
    // The helper accepts any failure code; these two lines pin E_FAIL for a wrong check value and
    // a wrong IID. They pick the cases by position, so new ones belong after the first three.
    EXPECT_EQ(E_FAIL, LoadStream(filter.Get(), cases[0].second));
    EXPECT_EQ(E_FAIL, LoadStream(filter.Get(), cases[2].second));
}

// Streams a host could hand over from a damaged project file: a valid prefix followed by bytes
// of any value and length.
TEST_P(SavedStreamTest, RandomStreamsAreRefusedAndChangeNothing) {
    const Bytes good = StreamFor(entry(), DefaultBlock());
    const std::size_t header = kVersionPrefixBytes + kStreamHeaderBytes;
    // A fixed seed gives the same streams on every run, so a failing round can be repeated. The
    // unsigned arithmetic wraps by definition.
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    std::vector<std::pair<std::string, Bytes>> cases;
    for (int round = 0; round < 200; ++round) {
        // Odd rounds keep the true header, so their random block is refused only for its length.
        const bool trueHeader = round % 2 == 1;
        Bytes bytes(good.begin(), good.begin() + static_cast<long>(trueHeader ? header : 24));
        const std::size_t blockSize = entry().layout.size;
        // With the true header the remainder stays below the block size: for 100 bytes it is 0 to
        // 99. A full-length block there could load and break the case. Even rounds add 0 to 171
        // bytes after the first 24.
        std::size_t length = next() % (trueHeader ? blockSize : blockSize + 72);
        // The byte is taken from bits 16 to 23, because the low bits of such a generator repeat
        // after very few steps.
        for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<BYTE>(next() >> 16));
        cases.push_back({"round " + std::to_string(round), bytes});
    }
    ExpectRefusedAndNothingChanged(cases);
}

}  // namespace
