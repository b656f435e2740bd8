// The saved stream: its exact bytes, round trips, and refusals that leave the filter unchanged.
#include "broadener_fixture.h"

namespace {

std::vector<BYTE> ExpectedDefaultStream() {
    std::vector<BYTE> bytes;
    for (char c : std::string("00000000000 ")) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(0);
    }
    const BYTE header[] = {88,   0,    0,    0,    0x82, 0xEE, 0xB5, 0xC0, 0x99, 0x82,
                           0xD0, 0x11, 0xBC, 0xBB, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
    bytes.insert(bytes.end(), header, header + sizeof(header));
    const BYTE* block = reinterpret_cast<const BYTE*>(&kBroadenerDefaults);
    bytes.insert(bytes.end(), block, block + sizeof(kBroadenerDefaults));
    return bytes;
}

TEST_F(BroadenerTest, SavingTheDefaultsGivesTheExactStream) {
    EXPECT_EQ(ExpectedDefaultStream(), SavedStream(persist.Get(), TRUE));
    ULARGE_INTEGER size{};
    EXPECT_EQ(S_OK, persist->GetSizeMax(&size));
    EXPECT_EQ(92u, size.QuadPart);
}

TEST_F(BroadenerTest, LoadRestoresTheParametersAndRaisesChanged) {
    params->SetSLevel(2.0f);
    params->SetLowCut(150.0f);
    params->SetPadAxes(1, 2);
    params->SetOutputLevelR(-6.0f);
    params->SetPadPosition(50, 60);
    const BroadenerBlock saved = ReadBlock();
    const std::vector<BYTE> bytes = SavedStream(persist.Get(), TRUE);

    ComPtr<IPersistStream> fresh;
    ASSERT_EQ(S_OK, CoCreateInstance(BroadenerTraits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IPersistStream, &fresh));
    ASSERT_EQ(S_OK, fresh->Load(StreamOver(bytes).Get()));
    persist = fresh;
    ASSERT_EQ(S_OK, fresh.As(&params));
    EXPECT_TRUE(SameBytes(saved, ReadBlock()));
    int changed = 0;
    params->GetChanged(&changed);
    EXPECT_EQ(1, changed);
    EXPECT_EQ(S_OK, persist->IsDirty());
    EXPECT_EQ(bytes, SavedStream(persist.Get(), TRUE));
}

TEST_F(BroadenerTest, ForeignOrDamagedStreamsAreRefusedAndChangeNothing) {
    const std::vector<BYTE> good = ExpectedDefaultStream();
    auto withCheckValue = [&](BYTE value) {
        std::vector<BYTE> bytes = good;
        bytes[24] = value;
        return bytes;
    };
    auto withIidByte = [&](BYTE value) {
        std::vector<BYTE> bytes = good;
        bytes[28] = value;
        return bytes;
    };
    auto longerBlock = [&] {  // the same IID with a block 16 bytes longer
        std::vector<BYTE> bytes = withCheckValue(88 + 16);
        bytes.insert(bytes.end(), 16, 0);
        return bytes;
    };
    auto cutAt = [&](size_t length) {
        return std::vector<BYTE>(good.begin(), good.begin() + length);
    };
    const std::pair<const char*, std::vector<BYTE>> cases[] = {
        {"check value is the remaining length", withCheckValue(68)},
        {"another effect's IID", withIidByte(0x80)},
        {"same IID, other block size", longerBlock()},
        {"empty", {}},
        {"inside the prefix", cutAt(7)},
        {"after the prefix", cutAt(24)},
        {"inside the header", cutAt(30)},
        {"after the header", cutAt(44)},
        {"inside the block", cutAt(91)},
    };
    params->SetSLevel(2.5f);
    params->SetChanged(0);
    const BroadenerBlock before = ReadBlock();
    for (const auto& [name, bytes] : cases) {
        const HRESULT hr = persist->Load(StreamOver(bytes).Get());
        EXPECT_TRUE(FAILED(hr)) << name;
        EXPECT_TRUE(SameBytes(before, ReadBlock())) << name;
        int changed = -1;
        params->GetChanged(&changed);
        EXPECT_EQ(0, changed) << name;
    }
    EXPECT_EQ(E_FAIL, persist->Load(StreamOver(withCheckValue(68)).Get()));
    EXPECT_EQ(E_FAIL, persist->Load(StreamOver(withIidByte(0x80)).Get()));
    EXPECT_EQ(E_FAIL, persist->Load(StreamOver(cutAt(91)).Get()));
}

}  // namespace

namespace {

// Streams a host could hand over from a damaged project file: a valid prefix followed by bytes
// of any value and length. None may crash the filter or change it.
TEST_F(BroadenerTest, RandomStreamsAreRefusedAndChangeNothing) {
    const std::vector<BYTE> good = ExpectedDefaultStream();
    params->SetSLevel(1.75f);
    params->SetChanged(0);
    const BroadenerBlock before = ReadBlock();
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 200; ++round) {
        // Odd rounds keep the true header, so their random block is refused only for its length.
        const bool trueHeader = round % 2 == 1;
        std::vector<BYTE> bytes(good.begin(), good.begin() + (trueHeader ? 44 : 24));
        const size_t length = next() % (trueHeader ? 48 : 120);
        for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<BYTE>(next() >> 16));
        EXPECT_TRUE(FAILED(persist->Load(StreamOver(bytes).Get()))) << "round " << round;
        EXPECT_TRUE(SameBytes(before, ReadBlock())) << "round " << round;
    }
    int changed = -1;
    params->GetChanged(&changed);
    EXPECT_EQ(0, changed);
}

}  // namespace
