// The parameter interface called by slot, as a host compiled against its contract calls it: each
// getter reads its words of the block and nothing else, each setter writes its words and nothing
// else, the setters together cover the whole block, and the dirty flag follows the effect's rules.
// A null pointer handed to any getter is refused and changes nothing.
#include <array>
#include <cstring>

#include "every_plugin_fixture.h"
#include "slot_calls.h"

namespace {

// Fills the output buffers before a call. ScrambledBlock produces no word with this pattern, so a
// buffer that still holds it was not written from the block.
constexpr std::uint32_t kSentinel = 0xA5A5A5A5u;

// Copies the bytes because a byte vector must not be read through an integer pointer. The caller
// has to keep offset + 4 within the block; nothing checks it here.
std::uint32_t WordAt(const Bytes& block, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, &block[offset], 4);
    return word;
}

// Returns the float's bit pattern, so that int and float arguments can travel in one vector of
// words and be compared exactly.
std::uint32_t FloatBits(float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, 4);
    return word;
}

// Two words per pointer argument, so that a getter writing past its own word shows.
struct GetterBuffers {
    explicit GetterBuffers(int pointers) : words(pointers, {kSentinel, kSentinel}) {}
    // The default of -1 matches no index, so all pointers are real; any other value replaces just
    // that one with null. The pointers lead into words, so this object must outlive the call that
    // uses them.
    std::vector<void*> Pointers(int nullAt = -1) {
        std::vector<void*> pointers;
        for (std::size_t i = 0; i < words.size(); ++i) {
            pointers.push_back(static_cast<int>(i) == nullAt ? nullptr : words[i].data());
        }
        return pointers;
    }
    std::vector<std::array<std::uint32_t, 2>> words;
};

// Ties the slot table to the fixture's filter. The tests walk the table by index, call the
// interface through that slot, and use WordsOf to learn which words of the block the call should
// touch.
class InterfaceSlotsTest : public EveryPluginTest {
  public:
    const SlotTable& Slots() const { return *entry().slots; }
    int Rows() const { return entry().layout.rows; }
    std::string Describe(int index) const {
        const InterfaceSlot& slot = Slots().slots[index];
        // The three IUnknown methods occupy slots 0 to 2 of the interface, so table index 0 is
        // slot 3.
        return "slot " + std::to_string(3 + index) + " (" + SlotName(slot.kind) + ", index " +
               std::to_string(slot.index) + ")";
    }

    // Values for a setter's words that the scrambled block holds nowhere.
    std::vector<std::uint32_t> NewWords(const InterfaceSlot& slot) const {
        std::vector<std::uint32_t> words;
        const std::vector<std::size_t> offsets = WordsOf(slot, entry().layout, entry().padAxisArgumentRows);
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            // The offset makes each word unique: at offset 8 a float is -2230.25 and an int is
            // 7008, while the scrambled block holds 1002.5 or 302 there. A setter that mixes up
            // its arguments therefore shows.
            words.push_back(IsFloatWord(entry().layout, offsets[k])
                                ? FloatBits(-2222.25f - static_cast<float>(offsets[k]))
                                : 7000u + static_cast<std::uint32_t>(offsets[k]));
        }
        if (offsets.empty()) words.push_back(5);  // the changed flag
        return words;
    }

    void CallWithValidArguments(int index) {
        const InterfaceSlot& slot = Slots().slots[index];
        if (IsGetter(slot.kind)) {
            GetterBuffers buffers(PointerCount(slot, Rows()));
            EXPECT_EQ(S_OK, CallGetter(params.Get(), index, buffers.Pointers())) << Describe(index);
        } else {
            EXPECT_EQ(S_OK, CallSetter(params.Get(), index, slot, NewWords(slot)))
                << Describe(index);
        }
    }
};
CORVANE_FOR_EVERY_PLUGIN(InterfaceSlotsTest);

TEST_P(InterfaceSlotsTest, EachGetterReadsItsWordsAndWritesNothingElse) {
    const Bytes block = ScrambledBlock();
    // An ASSERT inside LoadClean leaves only LoadClean, so the wrapper is needed to stop the test
    // when loading fails.
    ASSERT_NO_FATAL_FAILURE(LoadClean(block));
    // LoadClean leaves the flag at 0, so a getter that returned a fixed 0 would go unnoticed
    // without this other value.
    port->SetChanged(9);
    for (int index = 0; index < Slots().count; ++index) {
        const InterfaceSlot& slot = Slots().slots[index];
        if (!IsGetter(slot.kind)) continue;
        GetterBuffers buffers(PointerCount(slot, Rows()));
        ASSERT_EQ(S_OK, CallGetter(params.Get(), index, buffers.Pointers())) << Describe(index);
        const std::vector<std::size_t> words = WordsOf(slot, entry().layout, entry().padAxisArgumentRows);
        if (words.empty()) {  // the changed flag or a published value: one word
            if (slot.kind == SlotKind::kGetChanged) {
                EXPECT_EQ(9u, buffers.words[0][0]) << Describe(index);
            }
            EXPECT_EQ(kSentinel, buffers.words[0][1]) << Describe(index);
        } else if (slot.kind == SlotKind::kGetPadPosition) {
            EXPECT_EQ(WordAt(block, words[0]), buffers.words[0][0]) << Describe(index);
            EXPECT_EQ(WordAt(block, words[1]), buffers.words[0][1]) << Describe(index);
        } else {
            for (std::size_t k = 0; k < words.size(); ++k) {
                EXPECT_EQ(WordAt(block, words[k]), buffers.words[k][0])
                    << Describe(index) << ", argument " << k;
                EXPECT_EQ(kSentinel, buffers.words[k][1]) << Describe(index) << ", argument " << k;
            }
        }
    }
}

TEST_P(InterfaceSlotsTest, EachSetterStoresItsWordsAsGivenAndTogetherTheyCoverTheBlock) {
    const Bytes scrambled = ScrambledBlock();
    // One entry per four-byte word, filled in over the whole loop, so several setters together may
    // cover the block.
    std::vector<bool> covered(scrambled.size() / 4, false);
    for (int index = 0; index < Slots().count; ++index) {
        const InterfaceSlot& slot = Slots().slots[index];
        if (IsGetter(slot.kind)) continue;
        // Loaded again for each setter, so that the expected block differs from the scrambled one
        // by this setter's words alone.
        ASSERT_NO_FATAL_FAILURE(LoadClean(scrambled));
        const std::vector<std::uint32_t> values = NewWords(slot);
        ASSERT_EQ(S_OK, CallSetter(params.Get(), index, slot, values)) << Describe(index);
        Bytes expected = scrambled;
        const std::vector<std::size_t> words = WordsOf(slot, entry().layout, entry().padAxisArgumentRows);
        for (std::size_t k = 0; k < words.size(); ++k) {
            std::memcpy(&expected[words[k]], &values[k], 4);
            covered[words[k] / 4] = true;
        }
        // Comparing the whole block also catches writes outside the setter's own words. For the
        // changed flag the list of words is empty, so the block has to come back untouched.
        EXPECT_EQ(expected, SavedBlock()) << Describe(index);
        if (slot.kind == SlotKind::kSetChanged) {
            // 5 is the value NewWords supplies for a setter that has no words in the block.
            EXPECT_EQ(5, Changed()) << Describe(index);
        }
    }
    for (std::size_t word = 0; word < covered.size(); ++word) {
        EXPECT_TRUE(covered[word]) << "no setter in the table writes block byte " << 4 * word;
    }
}

TEST_P(InterfaceSlotsTest, SettersMarkTheFilterDirtyAndGettersOnlyWhereTheEffectSaysSo) {
    for (int index = 0; index < Slots().count; ++index) {
        const InterfaceSlot& slot = Slots().slots[index];
        // The table's marksDirty decides for getters and for kSetPadAxes. For the other setters it
        // is not consulted: they must mark the filter dirty.
        const bool expected =
            IsGetter(slot.kind) || slot.kind == SlotKind::kSetPadAxes ? slot.marksDirty : true;
        // Without a clean start for each slot, a flag set by one call would be credited to the
        // next.
        ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
        CallWithValidArguments(index);
        EXPECT_EQ(expected, IsDirty()) << Describe(index);
    }
}

TEST_P(InterfaceSlotsTest, AGetterGivenANullPointerAnswersEPointerAndChangesNothing) {
    const Bytes block = ScrambledBlock();
    for (int index = 0; index < Slots().count; ++index) {
        const InterfaceSlot& slot = Slots().slots[index];
        if (!IsGetter(slot.kind)) continue;
        const int pointers = PointerCount(slot, Rows());
        // Each argument is made null in turn with the others valid: a getter with three pointers
        // is called three times.
        for (int nullAt = 0; nullAt < pointers; ++nullAt) {
            ASSERT_NO_FATAL_FAILURE(LoadClean(block));
            GetterBuffers buffers(pointers);
            EXPECT_EQ(E_POINTER, CallGetter(params.Get(), index, buffers.Pointers(nullAt)))
                << Describe(index) << ", null argument " << nullAt;
            for (const auto& words : buffers.words) {
                // The valid buffers must be untouched too, so a getter has to check all its
                // pointers before it writes through the first.
                EXPECT_EQ(kSentinel, words[0]) << Describe(index) << ", null argument " << nullAt;
                EXPECT_EQ(kSentinel, words[1]) << Describe(index) << ", null argument " << nullAt;
            }
            EXPECT_EQ(block, SavedBlock()) << Describe(index);
            // Still meaningful after SavedBlock, which saves without altering the dirty flag.
            EXPECT_FALSE(IsDirty()) << Describe(index);
            EXPECT_EQ(0, Changed()) << Describe(index);
        }
    }
}

// The framework's own out-pointers, on every interface the filter answers besides its own.
TEST_P(InterfaceSlotsTest, TheFiltersOtherGettersAnswerEPointerForNull) {
    EXPECT_EQ(E_POINTER, presets->GetPresetCount(nullptr));
    EXPECT_EQ(E_POINTER, presets->GetPresetName(0, nullptr, 8));
    ComPtr<ISpecifyPropertyPages> pages;
    ASSERT_EQ(S_OK, filter.As(&pages));
    EXPECT_EQ(E_POINTER, pages->GetPages(nullptr));
    EXPECT_EQ(E_POINTER, filter->GetClassID(nullptr));
    EXPECT_EQ(E_POINTER, persist->GetClassID(nullptr));
    EXPECT_EQ(E_POINTER, persist->GetSizeMax(nullptr));
    EXPECT_EQ(E_POINTER, persist->Load(nullptr));
    EXPECT_EQ(E_POINTER, persist->Save(nullptr, TRUE));
    EXPECT_EQ(E_POINTER, filter->QueryInterface(entry().paramsIid, nullptr));
    // Nothing was loaded in this test, so the filter must still hold the defaults it was created
    // with, and the refused calls, Load and Save among them, must not have marked it dirty.
    EXPECT_EQ(DefaultBlock(), SavedBlock());
    EXPECT_FALSE(IsDirty());
}

}  // namespace
