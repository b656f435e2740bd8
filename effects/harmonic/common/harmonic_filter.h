// The harmonic processors' filter template on the framework's EffectFilter: the choice words
// of the array block (their Get/Set slots between the rows and the levels, and their part of a
// preset or saved stream), and the rate set-up on every media type. The set-up re-derives every
// value from what the setters stored, under the filter's lock, and marks the filter dirty as
// the setters it stands for would; so does construction (the traits' kInitialDirty).
#pragma once

#include <cstdint>

#include "framework/effect_filter.h"

namespace corvane::harmonic {

template <class Traits>
class HarmonicFilter : public EffectFilter<Traits> {
  protected:
    using Block = typename Traits::Block;
    static_assert(InitialDirtyOf<Traits>(), "the rate set-up at construction leaves it dirty");

    HarmonicFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter<Traits>(outer, result) {}

    HRESULT GetChoiceImpl(int choice, int* value) {
        return this->ReadField(ChoiceOffset(choice), value);
    }
    HRESULT SetChoiceImpl(int choice, int value) {
        return this->StoreField(ChoiceOffset(choice), static_cast<std::int32_t>(value), [&] {
            (this->dsp_.controls().*Traits::Dsp::kWordSetters[choice])(value);
        });
    }

  private:
    static constexpr int kChoices = static_cast<int>(Traits::Dsp::kWordSetters.size());
    static_assert(sizeof(Block::choices) == 4 * kChoices, "one word setter per choice");

    static std::size_t ChoiceOffset(int choice) { return Traits::kLayout.firstWord + 4 * choice; }

    void ApplyExtraWords(const Block& block) override {
        for (int choice = 0; choice < kChoices; ++choice) {
            SetChoiceImpl(choice, block.choices[choice]);
        }
    }

    void OnFormatRecorded(bool /*rateChanged*/) override {
        this->dsp_.Prepare(this->format_.sampleRate.Load());
        this->SetDirty(TRUE);
    }
};

}  // namespace corvane::harmonic

// The two methods of one choice word inside a harmonic processor's filter class.
#define HARMONIC_IMPLEMENT_CHOICE(Name, choice)                                          \
    STDMETHODIMP Get##Name(int* value) override { return GetChoiceImpl(choice, value); } \
    STDMETHODIMP Set##Name(int value) override { return SetChoiceImpl(choice, value); }
