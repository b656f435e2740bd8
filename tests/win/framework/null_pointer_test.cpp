// Every getter answers a null pointer with E_POINTER, writes nothing and marks nothing dirty,
// the dirty-marking getters included.
#include <cstring>
#include <functional>
#include <utility>

#include "broadener_fixture.h"
#include "effects/stereo_field/pan/pan_traits.h"
#include "effects/stereo_field/sumdiff/sumdiff_traits.h"

namespace {

using Getter = std::pair<const char*, std::function<HRESULT()>>;

// Works with each fixture here because it needs only ReadBlock and persist from the test object.
// Its ASSERT checks return from this helper alone, so a failed save ends it before a getter has
// run.
template <class Test>
void ExpectEveryGetterRefusesNull(Test& test, std::initializer_list<Getter> getters) {
    // Reading the block may mark the filter dirty itself, so it comes before the save.
    const auto before = test.ReadBlock();
    // The stream's content is never read. The save is made for its second argument, TRUE, which
    // clears the dirty flag, so a dirty answer below must come from a getter.
    ComPtr<IStream> sink;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &sink));
    ASSERT_EQ(S_OK, test.persist->Save(sink.Get(), TRUE));
    // The flag is not cleared again between getters, so one that marks the filter dirty also fails
    // the checks of those after it; the first name reported is the one to look at.
    for (const auto& [name, get] : getters) {
        EXPECT_EQ(E_POINTER, get()) << name;
        EXPECT_EQ(S_FALSE, test.persist->IsDirty()) << name;
    }
    // Read last, as this read may itself mark the filter dirty and would upset the IsDirty checks
    // above.
    const auto after = test.ReadBlock();
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));
}

// Each call nulls a single pointer and passes valid ones for the rest, so a refusal can only be
// due to that position.
TEST_F(BroadenerTest, EveryGetterRefusesANullPointer) {
    float f = 0;
    int i = 0;
    ExpectEveryGetterRefusesNull(
        *this, {
                   {"GetPadAxes", [&] { return params->GetPadAxes(nullptr, &i); }},
                   {"GetPadAxes second", [&] { return params->GetPadAxes(&i, nullptr); }},
                   {"GetSLevel value", [&] { return params->GetSLevel(nullptr, &f, &f); }},
                   {"GetSLevel low", [&] { return params->GetSLevel(&f, nullptr, &f); }},
                   {"GetLowCut high", [&] { return params->GetLowCut(&f, &f, nullptr); }},
                   {"GetOutputLevelL", [&] { return params->GetOutputLevelL(nullptr); }},
                   {"GetOutputLevelR", [&] { return params->GetOutputLevelR(nullptr); }},
                   {"GetPadPosition", [&] { return params->GetPadPosition(nullptr); }},
                   {"GetChanged", [&] { return params->GetChanged(nullptr); }},
               });
}

using SumDiffTest = EffectFilterTest<SumDiffTraits>;

TEST_F(SumDiffTest, DirtyMarkingGettersRefuseANullPointerWithoutMarking) {
    ExpectEveryGetterRefusesNull(
        *this, {
                   {"GetInputSwap", [&] { return params->GetInputSwap(nullptr); }},
                   {"GetOutputSwap", [&] { return params->GetOutputSwap(nullptr); }},
               });
}

using PanTest = EffectFilterTest<PanTraits>;

// The null comes last, behind two valid pointers, so a getter that marked the filter dirty before
// checking its third pointer would be caught.
TEST_F(PanTest, DirtyMarkingSpareGetterRefusesANullPointerWithoutMarking) {
    float f = 0;
    ExpectEveryGetterRefusesNull(*this,
                                 {{"GetSpare", [&] { return params->GetSpare(&f, &f, nullptr); }}});
}

}  // namespace
