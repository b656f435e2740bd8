// The biquad filters' parameter interfaces as a host sees them: both method orders through the
// raw method table, the start values and the dirty flag.
#include "biquad_fixture.h"
#include "method_slots.h"

namespace {

// Where the two shapes place their first three methods; from slot 6 on they agree.
struct ShapeSlots {
    int getPadAxes, setPadAxes, getFrequency;
};
// The initializers follow the member order getPadAxes, setPadAxes, getFrequency. Slots 0 to 2
// belong to IUnknown, so the first own method is 3. In kFrequencyFirst the last two numbers swap:
// SetPadAxes sits in slot 5 and GetFrequency in slot 4.
constexpr ShapeSlots kAxesFirst = {3, 4, 5};
constexpr ShapeSlots kFrequencyFirst = {3, 5, 4};

// Values count up from 6, so the order of the names is the contract under test: GetQFactor is 9,
// GetSmoothing 13 and GetOutputLevelL 17. Inserting a name shifts all those after it.
enum CommonSlot {
    kSetFrequency = 6,
    kSetFrequencyLow,
    kSetFrequencyHigh,
    kGetQFactor,
    kSetQFactor,
    kSetQFactorLow,
    kSetQFactorHigh,
    kGetSmoothing,
    kSetSmoothing,
    kSetSmoothingLow,
    kSetSmoothingHigh,
    kGetOutputLevelL,  // the template's tail follows
};

struct Triple {
    float value, low, high;
};

// Passes the addresses in the getters' argument order: value, low, high. A slot that writes
// nothing leaves zeros, which none of the expected numbers equal.
Triple GetTriple(IUnknown* raw, int slot) {
    Triple t{};
    CallSlot(raw, slot, &t.value, &t.low, &t.high);
    return t;
}

void ExpectMethodTable(IUnknown* raw, const ShapeSlots& shape) {
    // The three numbers differ, so a setter that landed in a neighbour's slot would show up as a
    // wrong field when the triple is read back.
    CallSlot(raw, kSetFrequency, 1234.0f);
    CallSlot(raw, kSetFrequencyLow, 100.0f);
    CallSlot(raw, kSetFrequencyHigh, 9000.0f);
    const Triple frequency = GetTriple(raw, shape.getFrequency);
    EXPECT_EQ(1234.0f, frequency.value);
    EXPECT_EQ(100.0f, frequency.low);
    EXPECT_EQ(9000.0f, frequency.high);

    // Only the getter and the first setter are listed. The low and high setters are reached as set
    // + 1 and set + 2, which relies on CommonSlot keeping the three setters adjacent.
    const std::pair<int, int> rows[] = {{kGetQFactor, kSetQFactor}, {kGetSmoothing, kSetSmoothing}};
    for (const auto& [get, set] : rows) {
        CallSlot(raw, set, 7.5f);
        CallSlot(raw, set + 1, 0.25f);
        CallSlot(raw, set + 2, 80.0f);
        const Triple t = GetTriple(raw, get);
        EXPECT_EQ(7.5f, t.value) << "slot " << get;
        EXPECT_EQ(0.25f, t.low) << "slot " << get;
        EXPECT_EQ(80.0f, t.high) << "slot " << get;
    }

    int axes[3] = {};
    // Uses 2, 0, 1 because three different values reveal swapped arguments. The slots come from
    // the shape, since this is where the two interfaces differ.
    EXPECT_EQ(S_OK, CallSlot(raw, shape.setPadAxes, 2, 0, 1));
    EXPECT_EQ(S_OK, CallSlot(raw, shape.getPadAxes, &axes[0], &axes[1], &axes[2]));
    EXPECT_EQ(2, axes[0]);
    EXPECT_EQ(0, axes[1]);
    EXPECT_EQ(1, axes[2]);

    ExpectTemplateTailSlots(raw, kGetOutputLevelL);
}

template <class Case>
ComPtr<IUnknown> CreateParams() {
    using Traits = typename Case::Traits;
    // Holds the parameter interface itself under the IUnknown type. CallSlot needs this
    // interface's own method table, so the pointer must not be exchanged for one obtained by
    // querying IID_IUnknown.
    ComPtr<IUnknown> params;
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one. If creation fails, the caller gets a null pointer.
    EXPECT_EQ(S_OK, CoCreateInstance(Traits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     Traits::kParamsIid,
                                     reinterpret_cast<void**>(params.GetAddressOf())));
    return params;
}

TEST(BiquadMethodTable, HighPassDeclaresSetPadAxesBeforeGetFrequency) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    // The temporary ComPtr lives until the end of this statement, so the filter is released before
    // CoUninitialize runs.
    ExpectMethodTable(CreateParams<RumblecutCase>().Get(), kAxesFirst);
    CoUninitialize();
}

TEST(BiquadMethodTable, BandRejectDeclaresGetFrequencyBeforeSetPadAxes) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    ExpectMethodTable(CreateParams<NotchCase>().Get(), kFrequencyFirst);
    CoUninitialize();
}

template <class Case>
using BiquadParamsTest = BiquadFilterTest<Case>;
TYPED_TEST_SUITE(BiquadParamsTest, BiquadCases);

TYPED_TEST(BiquadParamsTest, StartsWithTheDefaultBlock) {
    EXPECT_TRUE(SameBytes(TypeParam::Traits::kDefaults, this->ReadBlock()));
    // Starts at -1 so that a getter that leaves its argument untouched cannot pass for a cleared
    // flag.
    int changed = -1;
    this->params->GetChanged(&changed);
    EXPECT_EQ(0, changed);
}

// The first check establishes that a new filter is clean, without which the second would prove
// nothing. SetSmoothing then shows that the flag does rise for an ordinary setter, also where
// SetPadAxes left it down.
TYPED_TEST(BiquadParamsTest, SetPadAxesMarksDirtyOnlyWhereTheEffectSaysSo) {
    EXPECT_EQ(S_FALSE, this->persist->IsDirty());
    this->params->SetPadAxes(1, 2, 0);
    EXPECT_EQ(TypeParam::kPadAxesMarkDirty ? S_OK : S_FALSE, this->persist->IsDirty());
    this->params->SetSmoothing(0.0f);
    EXPECT_EQ(S_OK, this->persist->IsDirty());
}

// Other is NotchCase, except for NotchCase itself, which gets RumblecutCase, so the saved state
// comes from a different filter in all four runs.
TYPED_TEST(BiquadParamsTest, AStreamOfAnotherBiquadFilterIsRefused) {
    using Other =
        std::conditional_t<std::is_same_v<TypeParam, NotchCase>, RumblecutCase, NotchCase>;
    ComPtr<IPersistStream> other;
    ASSERT_EQ(S_OK, CoCreateInstance(Other::Traits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IPersistStream, &other));
    ComPtr<IStream> stream;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    ASSERT_EQ(S_OK, other->Save(stream.Get(), TRUE));
    ULARGE_INTEGER size{};
    EXPECT_EQ(S_OK, other->GetSizeMax(&size));
    EXPECT_EQ(108u, size.QuadPart);

    LARGE_INTEGER start{};
    // Save leaves the position behind the bytes it wrote and Load reads from the current position.
    // Without the rewind, Load would fail for want of data and not because of the foreign state.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    // A marker value: finding 555 again after the refused Load shows that the failure left the
    // frequency as it was.
    this->params->SetFrequency(555.0f);
    EXPECT_EQ(E_FAIL, this->persist->Load(stream.Get()));
    float value = 0, low = 0, high = 0;
    this->params->GetFrequency(&value, &low, &high);
    EXPECT_EQ(555.0f, value);
}

}  // namespace
